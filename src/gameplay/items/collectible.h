#pragma once

#include "engine/scene/component.h"
#include "gameplay/player/player_contact.h"

/// A coin or a goal placed in a scene by hand, which vanishes when the player touches it.
class Collectible final : public Component, public PlayerContact {
public:
    bool IsCoin = false;
    bool IsGoal = false;

private:
    void OnPlayerContact() override;
};
