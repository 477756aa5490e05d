#pragma once

#include "engine/scene/game_object.h"

/// Shows how to move while the first level waits for a move.
class MoveHint final : public Component {
public:
    Ref<GameObject> Card;

    void Update() override;
};
