/*
 * Draws a button through a callback given to the base segment. The text and the enabled state are
 * asked for at each draw, so both follow the app without a rebuild.
 */
#include "ui/devpanel/button_segment.h"

#include <algorithm>
#include <utility>

#include "ui/devpanel/admin_ui_style.h"

namespace {

/// On either side of a button's text, in screen units.
constexpr float kFittedMargin = 2 * AdminUIStyle::textPadding;

// Text 100 wide gets 20 on each side, so in a segment 300 wide the button is 140 wide and starts
// 80 in. Long text is held to the segment's width.
GuiRect FittedToText(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    const float width = std::min(Gui::LabelWidth(text, style) + 2 * kFittedMargin, rect.width);
    return {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
}

}  // namespace

ButtonSegment::ButtonSegment(std::function<std::string()> textGetter, std::function<void()> onClick,
                             ButtonOptions options)
    : UISegment({.activePredicate = options.activePredicate}) {
    // The base has already copied activePredicate, so the options can be moved from here.
    DrawElem = [textGetter = std::move(textGetter), onClick = std::move(onClick),
                options = std::move(options)](const GuiRect& rect) {
        const bool enabled = !options.enabledPredicate || options.enabledPredicate();
        const GuiStyle& style = enabled ? AdminUIStyle::ButtonStyle : AdminUIStyle::DisabledButtonStyle;
        const std::string text = textGetter();
        const GuiRect area = options.fitText ? FittedToText(rect, text, style) : rect;
        // Gui::Button comes first in the condition so that a disabled button is still drawn.
        if (Gui::Button(area, text, style, options.name) && enabled) onClick();
    };
}

ButtonSegment::ButtonSegment(std::string text, std::function<void()> onClick, ButtonOptions options)
    : ButtonSegment([text = std::move(text)] { return text; }, std::move(onClick), std::move(options)) {}
