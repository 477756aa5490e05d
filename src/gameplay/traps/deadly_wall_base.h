#pragma once

#include "engine/scene/component.h"

/// The object on a deadly wall's cell, which decides how running into it ends.
class DeadlyWallBase : public Component {
public:
    /// Called once the level's floor is laid.
    virtual void Init() {}
    /// Kills the player, or bounces a shielded one back.
    virtual void HitByPlayer();
};
