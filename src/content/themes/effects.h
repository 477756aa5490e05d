#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

/// The particle effects of a level. Each plays at once and removes itself when it is over.
namespace Effects {

ObjectTemplate DotCollect(const ThemeLook& look);
ObjectTemplate BigDotCollect(const ThemeLook& look);
ObjectTemplate CoinCollect(const ThemeLook& look);
ObjectTemplate StarCollect(const ThemeLook& look);
ObjectTemplate BubblePop(const ThemeLook& look);
ObjectTemplate StartMove(const ThemeLook& look);
ObjectTemplate EndMove(const ThemeLook& look);
ObjectTemplate GoalReach(const ThemeLook& look);
ObjectTemplate PlayerDie(const ThemeLook& look);
/// Sparks thrown upwards: a shooter's muzzle and a bullet's impact.
ObjectTemplate Splash(const ThemeLook& look);
/// The smoke in which an enemy vanishes.
ObjectTemplate Poof(const ThemeLook& look);
/// Crumbs thrown upwards by something that breaks through a wall.
ObjectTemplate Rubble(const ThemeLook& look);
/// Red sparks that stream upwards until the effect is stopped.
ObjectTemplate Warning(const ThemeLook& look);

}  // namespace Effects
