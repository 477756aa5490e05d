#pragma once

#include "engine/scene/component.h"
#include "gameplay/player/player_contact.h"

class Rigidbody2D;

/// A dropper's bomb, which falls through walls and kills on contact.
class DropBomb final : public Component, public PlayerContact {
public:
    /// Not simulated until the drop.
    Ref<Rigidbody2D> rb;

    /// Leaves the dropper for the level's root and falls.
    void Drop();

private:
    void OnPlayerContact() override;
};
