#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

struct RayHit {
    Vec2 point;
    /// Of length one, pointing out of the surface.
    Vec2 normal;
    /// World units from the ray's origin.
    float distance = 0;
};

namespace Physics {

/// The nearest `Surface` of that layer that the ray meets from the front.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, std::string_view layer);

/// For the frame loop: finds the overlaps after a fixed step's motion and tells the `TriggerListener`s.
void Step();

}  // namespace Physics
