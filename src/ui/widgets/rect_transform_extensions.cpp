/*
 * Reads world points of a rectangle and sets its edges one at a time; each setter keeps the other
 * axis of the offset it rewrites and returns the rectangle for chaining.
 */
#include "ui/widgets/rect_transform_extensions.h"

namespace RectTransformExtensions {

Vec2 GetWorldCenterPosition(const RectTransform& rect) {
    return rect.WorldPoint(Anchor::kCentre);
}

Vec2 GetWorldCenterBottomPosition(const RectTransform& rect) {
    return {GetWorldCenterPosition(rect).x, rect.WorldPoint(Anchor::kBottomLeft).y};
}

Vec2 GetWorldCenterTopPosition(const RectTransform& rect) {
    return {GetWorldCenterPosition(rect).x, rect.WorldPoint(Anchor::kTopLeft).y};
}

RectTransform& SetLeft(RectTransform& rect, float x) {
    rect.SetOffsetMin({x, rect.OffsetMin().y});
    return rect;
}

RectTransform& SetRight(RectTransform& rect, float x) {
    // The upper offset counts outward, so an inset of 10 is stored as -10.
    rect.SetOffsetMax({-x, rect.OffsetMax().y});
    return rect;
}

RectTransform& SetBottom(RectTransform& rect, float y) {
    rect.SetOffsetMin({rect.OffsetMin().x, y});
    return rect;
}

RectTransform& SetTop(RectTransform& rect, float y) {
    rect.SetOffsetMax({rect.OffsetMax().x, -y});
    return rect;
}

}  // namespace RectTransformExtensions
