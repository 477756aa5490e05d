#pragma once

#include "engine/core/math.h"

/// The picture in the units of touches and clip rectangles: from the lower left, y up, and the same
/// whatever the window's size.
namespace Screen {

inline constexpr Vec2 kSize{720, 1280};
inline constexpr Rect kRect{{0, 0}, kSize};
/// What no notch or rounded corner hides; a window has none.
inline constexpr Rect kSafeArea = kRect;
/// Width over height.
inline constexpr float kAspect = kSize.x / kSize.y;

/// The rectangle with each side that lies on or beyond that edge of the screen moved out as far as that side
/// of `area`, a window around the screen, lies beyond it: what reaches the screen's edge goes on into the
/// bars.
constexpr Rect Widened(Rect rect, const Rect& area) {
    // Rectangles laid out to the screen's edge end there to within rounding.
    constexpr float kOnEdge = 0.01f;
    for (int axis = 0; axis < 2; ++axis) {
        if (rect.min[axis] <= kRect.min[axis] + kOnEdge) rect.min[axis] -= kRect.min[axis] - area.min[axis];
        if (rect.max[axis] >= kRect.max[axis] - kOnEdge) rect.max[axis] += area.max[axis] - kRect.max[axis];
    }
    return rect;
}

}  // namespace Screen
