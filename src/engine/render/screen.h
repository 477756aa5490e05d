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

}  // namespace Screen
