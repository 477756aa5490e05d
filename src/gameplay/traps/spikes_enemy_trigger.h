#pragma once

#include "engine/scene/component.h"
#include "gameplay/player/player_contact.h"

/// Kills a player who is in its collider while it is armed.
class SpikesEnemyTrigger final : public Component, public PlayerContact {
public:
    bool armed = false;

    void OnTriggerStay2D(Collider2D& other) override { OnTriggerEnter2D(other); }

private:
    void OnPlayerContact() override;
};
