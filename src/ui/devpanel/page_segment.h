#pragma once

#include <functional>
#include <string>

#include "ui/devpanel/group_segment.h"

/// How the rows of a page use the height that they do not need.
enum class PageRows {
    /// They share it out.
    Stretch,
    /// They keep their least height and leave the rest empty below them.
    Pack,
};

/// A group for `AdminCanvas::ShowModal` that is filled afresh whenever it is shown or invalidated. When it
/// has more rows than fit at a readable height, it scrolls by wheel and drag.
class PageSegment final : public GroupSegment {
public:
    /// `smallestUnit` is the least height of one unit of its children, in screen units.
    PageSegment(std::string title, float smallestUnit, std::function<void(UISegment& page)> fill,
                PageRows rows = PageRows::Stretch);

private:
    GuiRect ContentRect() const override;
    void DrawChildren() override;
    void DrawScrollBar(const GuiRect& window) const;

    float smallestUnit_;
    PageRows rows_;
    /// How much taller the content is than the page, negative when packed rows leave room, and how far it
    /// has moved up.
    float overflow_ = 0;
    float scroll_ = 0;
};
