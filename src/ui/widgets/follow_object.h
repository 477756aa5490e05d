#pragma once

#include "engine/scene/game_object.h"

/// Keeps its object at the world position of another.
class FollowObject final : public Component {
public:
    Ref<GameObject> target;

    void Update() override {
        if (target) GetObject().SetPosition(target->Position());
    }
};
