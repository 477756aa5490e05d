#pragma once

#include "engine/canvas/canvas_builder.h"

/// What the three rows take up together, in canvas units.
inline constexpr Vec2 kSettingsRowsSize{480, 300};

/// "SoundToggle", "MusicToggle" and "HapticsToggle" in a column centred on `position`, each bound to its
/// stored setting.
void AddSettingsRows(GameObject& panel, Vec2 position);
