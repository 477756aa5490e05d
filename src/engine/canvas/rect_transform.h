#pragma once

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Distances inward from the edges of a rectangle, in canvas units.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
};

/// The rectangle of a UI object, in canvas units. The object's `localPosition` is the offset of its pivot
/// from its anchor. An object without one is as large as its parent, and a root as large as the screen.
class RectTransform final : public Component, public Anchoring {
public:
    /// Corners of the anchor area as fractions of the parent; where they differ, the rectangle stretches.
    Vec2 anchorMin = Anchor::kCentre;
    Vec2 anchorMax = Anchor::kCentre;
    /// The point that the object's position, rotation and scale refer to.
    Vec2 pivot = Anchor::kCentre;
    /// The size beyond that of the anchor area: the size itself unless the rectangle stretches.
    Vec2 sizeDelta{100, 100};

    ~RectTransform() override;

    /// The object's rectangle transform, or null.
    static RectTransform* Of(const GameObject& object);
    /// The rectangle of any object in its own space.
    static Rect LocalRectOf(const GameObject& object);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect LocalRect() const;
    /// Where a point such as `Anchor::kTop` lies in the world.
    Vec2 WorldPoint(Vec2 fraction) const;

    /// From the lower left anchor to the lower left corner; setting it leaves the opposite corner in place.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// The same for the upper right.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    /// Covers the parent, less the insets.
    void Stretch(Insets insets = {});

    Vec2 Origin() const override;

private:
    Rect ParentRect() const;
    void SetOffsets(Vec2 min, Vec2 max);
};
