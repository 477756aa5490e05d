#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

// The items that stay on their cell. The look must outlast the template.

ObjectTemplate MakeDot(const ThemeLook& look);
ObjectTemplate MakeCoin(const ThemeLook& look);
ObjectTemplate MakeStar(const ThemeLook& look);
ObjectTemplate MakeBubble(const ThemeLook& look);
ObjectTemplate MakeGoal(const ThemeLook& look);
ObjectTemplate MakePortal(const ThemeLook& look);
ObjectTemplate MakeTempBlocker(const ThemeLook& look);
