#pragma once

#include "engine/canvas/rect_transform.h"

namespace RectTransformExtensions {

Vec2 GetWorldCenterPosition(const RectTransform& rect);
/// Under the centre, at the height of the lower left corner.
Vec2 GetWorldCenterBottomPosition(const RectTransform& rect);
/// Over the centre, at the height of the upper left corner.
Vec2 GetWorldCenterTopPosition(const RectTransform& rect);

// Each sets how far one edge lies inward from its anchor.
RectTransform& SetLeft(RectTransform& rect, float x);
RectTransform& SetRight(RectTransform& rect, float x);
RectTransform& SetBottom(RectTransform& rect, float y);
RectTransform& SetTop(RectTransform& rect, float y);

}  // namespace RectTransformExtensions
