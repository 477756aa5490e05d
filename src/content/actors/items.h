#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

ObjectTemplate MakeMovingPlatform(const ThemeLook& look);
ObjectTemplate MakeBouncySpring(const ThemeLook& look);
/// A dot on its way to the magnet, in the look of whichever theme is in force by then.
ObjectTemplate MakeMagneticItem();
