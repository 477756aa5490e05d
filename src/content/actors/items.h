#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

ObjectTemplate MakeMovingPlatform(const ThemeLook& look);
ObjectTemplate MakeBouncySpring(const ThemeLook& look);
/// A dot on its way to the magnet.
ObjectTemplate MakeMagneticItem(const ThemeLook& look);
