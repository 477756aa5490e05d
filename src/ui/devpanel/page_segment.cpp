/*
 * Scrolls a group whose rows need more height than the page has. `DrawChildren` measures the
 * active rows, updates the overflow and the scroll, and only then draws the rows, which find their
 * places through `ContentRect`. The group's own frame and title use `GetRect` and so stay put.
 */
#include "ui/devpanel/page_segment.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kScrollBarWidth = 6;
constexpr Color kScrollBarColor = AdminUIStyle::Grey(0.4f);

}  // namespace

PageSegment::PageSegment(std::string title, float smallestUnit, std::function<void(UISegment&)> fill,
                         PageRows rows)
    : GroupSegment(std::move(title)), smallestUnit_(smallestUnit), rows_(rows) {
    Construct = [fill = std::move(fill)](UISegment& page, bool isActive, const GuiRect&) {
        if (!isActive) return;
        // Without this, each new showing or invalidation would add the rows once more.
        page.ClearChildren();
        fill(page);
    };
}

GuiRect PageSegment::ContentRect() const {
    GuiRect rect = GetRect();
    rect.y -= scroll_;
    rect.height += overflow_;
    return rect;
}

void PageSegment::DrawChildren() {
    // Hidden rows need no measuring, but must still be drawn to notice that they are inactive.
    if (!IsActive()) return GroupSegment::DrawChildren();

    const GuiPadding frame = FramePadding();
    GuiRect window = GetRect();
    window.y += static_cast<float>(frame.top);
    window.height -= static_cast<float>(frame.top + frame.bottom);

    const Load rows = ActiveChildren();
    // Ten rows of 1 unit, at least 30 high with gaps of 5, need 345. A window of 300 gives an
    // overflow of 45.
    const float needed = rows.units * smallestUnit_ + static_cast<float>(rows.count - 1) * ItemPadding();
    overflow_ = needed - window.height;
    if (rows_ == PageRows::Stretch) overflow_ = std::max(overflow_, 0.0f);
    if (overflow_ > 0) scroll_ += Gui::ScrollDistance(window);
    // Clamped at each draw, so the page moves back when rows vanish or the window grows.
    scroll_ = std::clamp(scroll_, 0.0f, std::max(overflow_, 0.0f));
    if (overflow_ > 0) DrawScrollBar(window);

    const Gui::ClipScope clip(window);
    GroupSegment::DrawChildren();
}

void PageSegment::DrawScrollBar(const GuiRect& window) const {
    // With a window of 300 and an overflow of 45 the share is 0.87, so the bar is 261 high and its
    // top travels 39.
    const float shownShare = window.height / (window.height + overflow_);
    const float x = window.x + window.width - (static_cast<float>(BorderThinkness) + kScrollBarWidth) / 2;
    Gui::Box({x, window.y + scroll_ * shownShare, kScrollBarWidth, window.height * shownShare},
             kScrollBarColor);
}
