#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Turns its object's up direction towards the player.
class RotateTowardsPlayer final : public Component {
public:
    bool RoundTo90 = false;
    /// Degrees added to the angle.
    float offset = 0;
    /// The share of the remaining turn made per update; 0 or less turns at once.
    float LerpT = 0;
    /// Drops a turn that would face a neighbouring wall.
    bool NeverFaceWalls = false;

    void Start() override;
    void Update() override;

private:
    void Rotate();
    void RotateToDir(Vec2 dir);
    void ApproachTarget();

    Cell thisCell_{0, 0};
    float targetRot_ = 0;
};
