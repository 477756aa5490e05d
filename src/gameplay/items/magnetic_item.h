#pragma once

#include "engine/scene/component.h"

/// A dot that the magnet pulls to the player, where it vanishes.
class MagneticItem final : public Component {
public:
    /// World units per frame, and its growth per second.
    float InitialVelocity = 0;
    float Acceleration = 5;
    /// World units.
    float CollideDistance = 0.5f;

    void Collide();

    void OnEnable() override;
    void Update() override;

private:
    float velocity_ = 0;
};
