#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "gameplay/player/player_contact.h"

class DropBomb;
class PositionConstraint;

/// Waits out of view until the player crosses its trigger, then descends, hovers, drops its bomb and leaves.
class BombDropEnemy final : public Component {
public:
    /// Follows the main camera until the drop.
    Ref<::PositionConstraint> PositionConstraint;
    /// The local height of `Root` when out of view.
    float HideOffset = 10;
    /// The seconds of each stage of the run; a random delay is an upper bound.
    float ShowRandomDelay = 0.5f;
    float ShowDuration = 1;
    float PreDropDuration = 2;
    float PreDropRandomDelay = 0.5f;
    float PostDropDuration = 1;
    float HideDuration = 1;
    /// The height of the hover's bob, and its seconds each way.
    float LoopOffset = 0.5f;
    float LoopDuration = 0.5f;
    Ease LoopEase = Ease::InOutSine;
    Ease ShowEase = Ease::OutQuad;
    Ease HideEase = Ease::InQuad;
    /// Vanishes at the drop instead of flying away.
    bool DestroyOnDrop = false;
    Ref<GameObject> Trigger;
    Ref<DropBomb> Bomb;
    /// The part that moves up and down.
    Ref<GameObject> Root;

    void SetTriggerPosition(Vec2 pos);
    /// Starts the run, once.
    void TriggerEnter();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Hover();
    void Drop();

    bool triggered_ = false;
    Sequence run_;
};

/// Starts its dropper's run when the player touches it.
class BombDropTrigger final : public Component, public PlayerContact {
public:
    Ref<BombDropEnemy> Parent;

private:
    void OnPlayerContact() override { Parent->TriggerEnter(); }
};
