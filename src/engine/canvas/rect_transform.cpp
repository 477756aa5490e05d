/*
 * Derives an object's rectangle from its anchors, which are fractions of the parent's rectangle,
 * its `sizeDelta` and its pivot. Nothing derived is stored: sizes are worked out through the
 * parents on each call, and the setters write back to `sizeDelta` and the object's position.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"

namespace {

Rect RectOfOrScreen(const GameObject* object) {
    return object ? RectTransform::LocalRectOf(*object) : Rect::Around({0, 0}, Canvas::kSize);
}

}  // namespace

RectTransform::~RectTransform() {
    // Another rectangle transform may have taken the place meanwhile, and its pointer must stay.
    if (GetObject().anchoring == this) GetObject().anchoring = nullptr;
}

RectTransform* RectTransform::Of(const GameObject& object) {
    // Rectangle transforms are the only anchoring there is, which spares a search of the components.
    return const_cast<RectTransform*>(static_cast<const RectTransform*>(object.anchoring));
}

Rect RectTransform::LocalRectOf(const GameObject& object) {
    if (const RectTransform* rect = Of(object)) return rect->LocalRect();
    // Without a rectangle of its own, an object has the size of its parent's, around its own
    // origin.
    return Rect::Around({0, 0}, RectOfOrScreen(object.Parent()).Size());
}

Vec2 RectTransform::Size() const {
    // Spares the way up through the parents when the anchors coincide.
    if (anchorMin == anchorMax) return sizeDelta;
    // Anchors at 0 and 1 in a parent 200 wide, with a `sizeDelta` of -20, give 180.
    return (anchorMax - anchorMin) * ParentRect().Size() + sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentRect().Size();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local zero point: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 RectTransform::WorldPoint(Vec2 fraction) const {
    return GetObject().LocalToWorld().Point((fraction - pivot) * Size());
}

Vec2 RectTransform::OffsetMin() const {
    return GetObject().localPosition - sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The other offset is passed on unchanged, so the opposite corner stays where it is.
    SetOffsets(offset, OffsetMax());
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void RectTransform::Stretch(Insets insets) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    // Offsets at the upper right anchor point inwards when negative, hence the signs.
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

Vec2 RectTransform::Origin() const {
    const Rect parent = ParentRect();
    return parent.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.Size();
}

Rect RectTransform::ParentRect() const {
    return RectOfOrScreen(GetObject().Parent());
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    GetObject().localPosition = min + sizeDelta * pivot;
}
