#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Lets its object fall.
class Rigidbody2D final : public Component {
public:
    /// World units per second squared, downwards.
    static constexpr float kGravity = 9.81f;

    /// While clear, the object stays where it is and its colliders touch nothing.
    bool simulated = true;
    float gravityScale = 1;
    /// World units per second.
    Vec2 velocity{0, 0};

    void FixedUpdate() override;
};
