#pragma once

#include "engine/scene/game_object.h"
#include "gameplay/traps/deadly_wall_base.h"

/// Shows a border piece on each side of the wall that faces the floor.
class DeadlyWallSidesOverlay final : public DeadlyWallBase {
public:
    Ref<GameObject> Up;
    Ref<GameObject> Down;
    Ref<GameObject> Left;
    Ref<GameObject> Right;

    void Init() override;
};
