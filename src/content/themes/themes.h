#pragma once

class TilesTester;
struct ThemeLook;

/// Gives the library its nine themes and the rotating list.
void FillThemeLibrary(TilesTester& library);

/// The look of the theme in force, for the templates that belong to no theme. Throws when there is none.
const ThemeLook& CurrentLook();
