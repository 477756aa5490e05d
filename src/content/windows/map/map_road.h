#pragma once

#include <vector>

#include "engine/core/math.h"

/// The endless road of the level map. Map space is in canvas units, with x from the middle of the map and y
/// up from its lower end. Regions count from 0; each begins at a river, which the road crosses straight
/// upward.
namespace MapRoad {

inline constexpr int kLevelsPerRegion = 7;
inline constexpr float kRegionHeight = 1070;
/// The road's picture repeats after this many steps of a course.
inline constexpr int kStepsPerTile = 8;

/// Where the road crosses the river that a region begins at.
Vec2 Bridge(int region);
/// Negative below the first river.
int RegionAt(float y);
/// The middle of the open ground inside a region's lower (0) or upper (1) bend.
Vec2 Bay(int region, int bend);

/// Evenly spaced points from a region's bridge to the next.
std::vector<Vec2> Course(int region);
/// Where a level, counted from 1, lies; the same however many levels there are.
Vec2 LevelPlace(int levelNum);

}  // namespace MapRoad
