/*
 * Composes a filled and framed rectangle from plain boxes, the fill first so that the frame stays
 * visible on top of it.
 */
#include "ui/devpanel/gui_utils.h"

namespace GUIUtils {

void DrawBox(const GuiRect& rect, int borderThikness, std::optional<Color> borderColor,
             std::optional<Color> bgColor) {
    if (bgColor) Gui::Box(rect, *bgColor);
    if (!borderColor || borderThikness <= 0) return;
    const auto [x, y, width, height] = rect;
    const auto bar = static_cast<float>(borderThikness);
    Gui::Box({x, y, width, bar}, *borderColor);
    Gui::Box({x, y + height - bar, width, bar}, *borderColor);
    // Shorter by one bar, because the bottom bar already covers that corner.
    Gui::Box({x, y, bar, height - bar}, *borderColor);
    Gui::Box({x + width - bar, y, bar, height}, *borderColor);
}

}  // namespace GUIUtils
