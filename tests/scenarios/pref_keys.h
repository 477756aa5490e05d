#pragma once

/// The preferences that many scenarios set or check.
namespace PrefKey {

inline constexpr char kLives[] = "game.regen.lives.value";
inline constexpr char kChests[] = "game.regen.chests.value";
inline constexpr char kShields[] = "game.powerup.Shield.amount";
inline constexpr char kCoins[] = "game.coins";
inline constexpr char kCurrentLevelIndex[] = "game.game.curr_level_num";
inline constexpr char kTutorialActive[] = "game.toturial_active";

}  // namespace PrefKey
