#pragma once

/// Sorting orders of the things in a level. The tile maps lie at 10, 20, 29 and 30.
namespace Sorting {

constexpr int kSky = -100;
constexpr int kDrifter = -90;
/// What stands once behind the far hills, such as a moon.
constexpr int kFarOnce = -85;
constexpr int kFarScenery = -80;
constexpr int kNearScenery = -70;
constexpr int kIslet = -60;
constexpr int kGreenScreen = -50;
constexpr int kDecoration = 5;
constexpr int kFloor = 10;
constexpr int kFloorMark = 15;
constexpr int kItem = 22;
constexpr int kTrapSpear = 25;
constexpr int kWallOverlay = 32;
constexpr int kPlatform = 35;
constexpr int kTrail = 38;
constexpr int kEnemy = 40;
constexpr int kBullet = 45;
constexpr int kHero = 50;
constexpr int kShield = 52;
constexpr int kEffect = 60;
constexpr int kFlood = 70;
constexpr int kBomber = 80;

}  // namespace Sorting
