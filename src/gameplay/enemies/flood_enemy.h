#pragma once

#include "engine/scene/game_object.h"
#include "gameplay/player/player_contact.h"

/// A deadly surface that rises from below the level.
class FloodEnemy final : public Component, public PlayerContact {
public:
    /// World units per second.
    float Speed = 1.5f;
    /// World units that it sinks after a revive or a shield bounce.
    float ReviveRetreat = 8;
    /// Optional.
    Ref<GameObject> HideInTransition;

    void MoveFloodBack();
    /// Hides `HideInTransition` until the flood is enabled again.
    void PrepForTransition();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnPlayerContact() override;

    void RetreatFromRevivedPlayer();
    void Raise(float height);
};
