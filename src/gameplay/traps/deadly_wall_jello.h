#pragma once

#include "engine/core/math.h"
#include "gameplay/traps/deadly_wall_base.h"

/// A deadly wall in which the dead player stays stuck.
class DeadlyWallJello final : public DeadlyWallBase {
public:
    /// The pose of the stuck drawing: world units from the wall's centre, degrees, and a scale factor.
    Vec2 PosOffset{0, 0};
    float RotationOffset = 0;
    Vec2 ScaleOffset{1, 1};

    void HitByPlayer() override;
};
