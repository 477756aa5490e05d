/*
 * Lays out and draws a tree of segments, computing activity and rectangles anew on demand instead
 * of storing them. `Draw` runs `Construct` on a change of state, then `DrawElem`, then the
 * children, so children built by `Construct` appear in the same draw. `GetRect` climbs through the
 * parents until it meets an `OuterRect`. A parent shares ownership of its children, while a child
 * points back with a raw pointer that has to be cleared when the two part.
 */
#include "ui/devpanel/ui_segment.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "foundation/helpers/type_name.h"
#include "ui/devpanel/admin_ui_style.h"

namespace {

/// An item padding below this is inherited.
constexpr float kSmallestOwnPadding = -0.5f;

}  // namespace

UISegment::UISegment(SegmentOptions options)
    : OuterRect(options.outerRect),
      Units(options.units),
      ActivePredicate(std::move(options.activePredicate)),
      DrawElem(std::move(options.drawElem)),
      Construct(std::move(options.construct)),
      InnerAxis(options.innerAxis),
      Id(std::move(options.id)),
      IsRoot(options.isRoot),
      selfItemPadding_(options.itemPadding),
      selfFramePadding_(options.framePadding) {
    SetChildren(std::move(options.children));
}

// Someone else may still hold a child, whose `Parent` would otherwise dangle.
UISegment::~UISegment() {
    DetachChildren();
}

SegmentPtr UISegment::Create(SegmentOptions options) {
    return std::make_shared<UISegment>(std::move(options));
}

float UISegment::ItemPadding() const {
    if (selfItemPadding_ >= kSmallestOwnPadding) return selfItemPadding_;
    return Parent ? Parent->ItemPadding() : 0;
}

GuiPadding UISegment::FramePadding() const {
    if (selfFramePadding_) return *selfFramePadding_;
    return Parent ? Parent->FramePadding() : AdminUIStyle::ZeroPadding;
}

void UISegment::SetChildren(std::vector<SegmentPtr> children) {
    // Detaching comes first, so that a child that is also in the new list gets its parent back
    // from `AppendChild`.
    DetachChildren();
    children_.clear();
    for (SegmentPtr& child : children) {
        if (child) AppendChild(std::move(child));
    }
}

UISegment& UISegment::AppendChild(SegmentPtr seg) {
    seg->Parent = this;
    return *children_.emplace_back(std::move(seg));
}

void UISegment::InsertBeforeThisSegment(SegmentPtr seg) {
    if (!Parent) return;
    const auto self = std::ranges::find(Parent->children_, this, &SegmentPtr::get);
    if (self == Parent->children_.end()) return;
    seg->Parent = Parent;
    Parent->children_.insert(self, std::move(seg));
}

void UISegment::ClearChildren() {
    // Once detached, a child that is no root counts as inactive, so the `Draw` below calls its
    // `Construct` with false unless it already knew. The list is emptied before that, so the loop
    // runs over its own copy.
    DetachChildren();
    for (const SegmentPtr& child : std::exchange(children_, {})) child->Draw();
}

void UISegment::DetachChildren() {
    for (const SegmentPtr& child : children_) {
        // A child that has since been given to another parent keeps that one.
        if (child->Parent == this) child->Parent = nullptr;
    }
}

UISegment* UISegment::GetSegmentById(std::string_view id) {
    if (Id == id) return this;
    for (const SegmentPtr& child : children_) {
        if (UISegment* found = child->GetSegmentById(id)) return found;
    }
    return nullptr;
}

bool UISegment::IsActive() const {
    // One inactive ancestor makes the whole branch inactive, and a detached segment is inactive
    // unless it is a root.
    if (!IsRoot && !(Parent && Parent->IsActive())) return false;
    return !ActivePredicate || ActivePredicate();
}

UISegment::Load UISegment::ActiveChildren(const UISegment* end) const {
    Load load;
    for (const SegmentPtr& child : children_) {
        // The end is tested before the activity, so counting stops at `end` even when that segment
        // is inactive.
        if (child.get() == end) break;
        if (!child->IsActive()) continue;
        ++load.count;
        load.units += child->Units;
    }
    return load;
}

// Splits the parent's inner length among the active children. For a length of 320, a gap of 10 and
// children of 1, 2 and 1 units, a unit is (320 - 20) / 4 = 75, so the second child starts at 75 +
// 10 = 85 and is 150 long. Across the axis a child takes the full extent.
GuiRect UISegment::GetRect() const {
    if (OuterRect) return *OuterRect;
    if (!Parent) return {};

    const GuiPadding frame = Parent->FramePadding();
    GuiRect rect = Parent->ContentRect();
    rect.x += static_cast<float>(frame.left);
    rect.y += static_cast<float>(frame.top);
    rect.width -= static_cast<float>(frame.left + frame.right);
    rect.height -= static_cast<float>(frame.top + frame.bottom);

    const bool vertical = Parent->InnerAxis == Axis::Vertical;
    // References into `rect`, so the changes below edit it along the chosen axis.
    float& start = vertical ? rect.y : rect.x;
    float& length = vertical ? rect.height : rect.width;
    const float gap = Parent->ItemPadding();
    const Load all = Parent->ActiveChildren();
    const Load before = Parent->ActiveChildren(this);
    // The check avoids a division by zero when the active children have no units.
    const float unit = all.units > 0 ? (length - gap * static_cast<float>(all.count - 1)) / all.units : 0;
    start += gap * static_cast<float>(before.count) + unit * before.units;
    length = unit * Units;
    return rect;
}

std::string UISegment::ToString() const {
    return fmt::format("{} ({}), isActive: {}, children: {}", Id, SimpleTypeName(typeid(*this)),
                       IsActive() ? "True" : "False", children_.size());
}

void UISegment::Draw() {
    const bool active = IsActive();
    const GuiRect rect = active ? GetRect() : GuiRect{};
    const TrinaryBool state = active ? TrinaryBool::True : TrinaryBool::False;
    // The state starts as `Unset`, which equals neither value, so the first draw always
    // constructs.
    if ((state != isActive_ || isInvalidated_) && Construct) Construct(*this, active, rect);
    isActive_ = state;
    // Cleared after `Construct`, so an `Invalidate` made inside it does not cause another run.
    isInvalidated_ = false;
    if (active && DrawElem) DrawElem(rect);
    // Runs for an inactive segment too, since its children must learn that they are hidden.
    DrawChildren();
}

void UISegment::DrawChildren() {
    // A copy, because a click may change the list.
    for (const SegmentPtr& child : std::vector(children_)) child->Draw();
}
