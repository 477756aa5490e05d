/*
 * Slides the content up and down within limits that ScrollBy works out afresh on each call. Drags
 * and CentreOn move it at once, whereas the wheel and a released drag leave a velocity, which
 * Arrange spends frame by frame.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

/// A fling loses this share of its speed a second, compounded; it travels its speed divided by this.
constexpr float kFriction = 4.5f;
constexpr float kRestingSpeed = 8;
constexpr float kUnitsPerNotch = 170;
/// How much of the fling speed comes from the latest frame of the drag.
constexpr float kDragResponse = 0.4f;

}  // namespace

void ScrollView::CentreOn(const GameObject& object) {
    StopMovement();
    const Vec2 middle = object.LocalToWorld().Point(RectTransform::LocalRectOf(object).Centre());
    const float height = GetObject().LocalToWorld().Inverse().Point(middle).y;
    ScrollBy(RectTransform::LocalRectOf(GetObject()).Centre().y - height);
}

void ScrollView::StopMovement() {
    velocity_ = 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::Arrange() {
    if (!vertical || std::abs(velocity_) < kRestingSpeed) StopMovement();
    if (dragging_) return;
    const float decay = std::exp(-kFriction * Time::UnscaledDelta());
    // This is the exact distance covered under exponential decay, so a fling travels equally far
    // at any frame rate. The call matters at zero velocity too: ScrollBy(0) still pulls the
    // content back inside its limits.
    velocity_ = ScrollBy(velocity_ * (1 - decay) / kFriction) ? velocity_ * decay : 0;
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 delta) {
    if (!vertical) return;
    dragging_ = true;
    const float distance = GetObject().LocalToWorld().Inverse().Vector(delta).y;
    ScrollBy(distance);
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0) velocity_ = std::lerp(velocity_, distance / seconds, kDragResponse);
}

void ScrollView::OnWheel(float notches) {
    // From rest, one notch gives 170 * 4.5 = 765 units a second, which friction turns into about
    // 170 units of travel. A notch against the current motion replaces it instead of slowing it.
    const float push = -notches * kUnitsPerNotch * kFriction;
    velocity_ = push * velocity_ > 0 ? velocity_ + push : push;
}

bool ScrollView::ScrollBy(float distance) {
    if (!content) return false;
    GameObject& moved = content->GetObject();
    const Rect view = RectTransform::LocalRectOf(GetObject());
    const Affine toView = moved.LocalToParent();
    const Rect rect = content->LocalRect();

    // These are the moves that bring top to top and bottom to bottom. With the view at 0 to 100
    // and content at -200 to 100, they are 0 and 200. For short content the max makes both equal,
    // which pins it to the top and keeps the clamp's bounds in order.
    const float least = view.max.y - toView.Point(rect.max).y;
    const float most = std::max(least, view.min.y - toView.Point(rect.min).y);
    const float allowed = std::clamp(distance, least, most);
    moved.localPosition.y += allowed;
    return allowed == distance;
}
