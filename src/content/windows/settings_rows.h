#pragma once

#include "engine/canvas/canvas_builder.h"

/// What the three rows take up together, in canvas units.
inline constexpr Vec2 kSettingsRowsSize{480, 300};

/// The stored sound, music and haptics switches, in a column centred on `position`.
void AddSettingsRows(GameObject& panel, Vec2 position);
