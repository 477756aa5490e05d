#pragma once

#include "engine/scene/object_template.h"

struct ThemeLook;

// The look must outlast the template.

/// One of the theme's props, picked at random, standing on the object's position.
ObjectTemplate MakeUpDecoration(const ThemeLook& look);
/// Grows to the left from the object's position.
ObjectTemplate MakeLeftDecoration(const ThemeLook& look);
/// A small island with a prop on it, which floats beside the level.
ObjectTemplate MakeIslet(const ThemeLook& look);
