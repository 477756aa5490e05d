#pragma once

#include <map>
#include <string>

#include "engine/render/animator.h"

struct ThemeLook;

/// Where the animated body sits in the hero's cell. It stretches from its feet, so it stays on the ground.
inline constexpr Vec2 kHeroFeet{0, -0.5f};

/// The hero's clips, by the name of the trigger that starts each.
std::map<std::string, AnimationClip> MakeHeroClips(const ThemeLook& look);
