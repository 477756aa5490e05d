#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

/// The scene's one `PlayerController`, hidden and as yet without a look.
ObjectTemplate MakePlayer();

/// The hero's drawing with all its animation states.
ObjectTemplate MakePlayerVisual(const ThemeLook& look);
ObjectTemplate MakePlayerTrail(const ThemeLook& look);
