#pragma once

#include <optional>

#include "engine/gui/gui.h"

namespace GUIUtils {

/// Fills the rectangle and frames it on the inside, each only when its colour is given. Screen units.
void DrawBox(const GuiRect& rect, int borderThikness, std::optional<Color> borderColor = {},
             std::optional<Color> bgColor = {});

}  // namespace GUIUtils
