#pragma once

#include "gameplay/themes/theme_so.h"

class TilesTester;
struct ThemeLook;

/// The tiles, templates and effects of the theme with that look.
ThemeSO MakeTheme(const ThemeLook& look);

/// Gives the library its nine themes and the rotating list.
void FillThemeLibrary(TilesTester& library);

/// The look of the theme in force, for the templates that belong to no theme; "nature" when the key is
/// unknown.
const ThemeLook& CurrentLook();
