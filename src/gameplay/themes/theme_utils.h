#pragma once

#include <string>

/// The coin amounts of the meta-game, and the theme's word for dots.
namespace ThemeUtils {

/// The amount times `economy_mult`, rounded to a multiple of `economy_modulo` with halves to even.
/// A modulo below 1 is reported once and taken as 1.
int GetEconomyCoinsAmount(int amount);

int FreeCoinsAmount();
int ShieldCost();
int ChestdCost();
int ReviveCost();
int LivesRefillCost();

/// In the plural and in lower case: "leaves".
std::string DotsName();

}  // namespace ThemeUtils
