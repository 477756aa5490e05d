#pragma once

#include "engine/core/math.h"

class GameObject;

/// The degrees, in (-180, 180], that turn up into that direction; 0 for the zero vector.
float DegreesFromUp(Vec2 direction);
/// The grid direction that up becomes when it is turned by about a multiple of 90 degrees.
Cell GridDirectionOf(float degrees);
/// Mirrors a drawing that was made facing right.
void FaceSideways(GameObject& drawing, bool right);
