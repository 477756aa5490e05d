/*
 * Draws a titled frame with two resize buttons around a column of child segments. The constructor
 * turns the title strip and the border into frame padding, so that the children are laid out
 * inside them, and installs a `DrawElem` that paints the frame before the children. The buttons
 * write `Units`, which the layout reads afresh at each `GetRect`.
 */
#include "ui/devpanel/group_segment.h"

#include <utility>

#include "ui/devpanel/gui_utils.h"

namespace {

/// The strip is lower than a line of text, so the title is raised to keep its descenders. Screen units.
constexpr float kTitleLift = 3;

}  // namespace

GroupSegment::GroupSegment(std::function<std::string()> titleGetter, GroupOptions options)
    : UISegment({.units = options.units,
                 .id = std::move(options.id),
                 .activePredicate = std::move(options.activePredicate),
                 .construct = std::move(options.construct),
                 .children = std::move(options.children)}) {
    GuiPadding padding = AdminUIStyle::Padding(BorderThinkness + InnerPadding);
    padding.top = TitleHeight + InnerPadding;
    SetFramePadding(padding);
    // The getter runs at each draw, so the title may change while the group is shown.
    DrawElem = [this, titleGetter = std::move(titleGetter)](const GuiRect& rect) {
        DrawFrame(rect, titleGetter());
    };
}

GroupSegment::GroupSegment(std::string title, GroupOptions options)
    : GroupSegment([title = std::move(title)] { return title; }, std::move(options)) {}

void GroupSegment::DrawFrame(const GuiRect& rect, const std::string& title) {
    const auto side = static_cast<float>(TitleHeight);
    const GuiRect strip{rect.x, rect.y, rect.width, side};
    GUIUtils::DrawBox(rect, BorderThinkness, BorderColor);
    GUIUtils::DrawBox(strip, 0, {}, BorderColor);
    Gui::Label({strip.x, strip.y - kTitleLift, strip.width, side + kTitleLift}, title,
               AdminUIStyle::HeaderStyle);

    const float right = rect.x + rect.width;
    // Beside one sibling of 1 unit, a group of 1 unit shrinks from half of the length to a third
    // here, and grows to two thirds below.
    if (Gui::Button({right - 2 * side, rect.y, side, side}, "-", AdminUIStyle::ButtonStyle)) Units /= 2;
    if (Gui::Button({right - side, rect.y, side, side}, "+", AdminUIStyle::ButtonStyle)) Units *= 2;
}
