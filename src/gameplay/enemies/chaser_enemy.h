#pragma once

#include <unordered_map>

#include "engine/async/task.h"
#include "engine/scene/object_template.h"
#include "gameplay/player/player_contact.h"
#include "gameplay/units/unit.h"

class ChaserEnemyTrigger;
class Collider2D;

/// Waits until the player crosses its trigger, then follows the player's path turn by turn.
class ChaserEnemy final : public Unit, public PlayerContact {
public:
    Ref<ChaserEnemyTrigger> trigger;
    /// Starts disabled, so that a waiting chaser is harmless.
    Ref<Collider2D> collider;
    /// Optional; shown where the chaser loses the trail and vanishes.
    ObjectTemplate DeathAnim;
    /// Seconds before the first move, after a revive and after the trigger.
    float ReviveDelay = 0.5f;
    float TriggerDelay = 0.5f;
    /// Optional: the drawing, which faces right; what is shown from the trigger on; and the trail.
    Ref<GameObject> DirRoot;
    Ref<GameObject> WhenTriggeredRoot;
    Ref<GameObject> Trail;

    /// Begins the chase, once.
    Task<> Trigger();
    /// Sets off up, down, left or right: the first of them that is not a wall.
    void FirstMove();
    void SetTriggerPosition(Vec2 pos);

    void Awake() override;

private:
    /// The cell where a move started, and its direction.
    using Moves = std::unordered_map<Cell, Cell>;

    void OnUnitMoveStarted(UnitMoveStartArgs& args) override;
    void OnUnitMoveEnded(UnitMoveEndArgs args) override;
    void OnPlayerContact() override;

    void RecordMove(Cell from, Cell dir);
    Task<> StartOver();

    bool triggered_ = false;
    bool killedPlayer_ = false;
    Vec2 initPos_{0, 0};
    /// The moves still to follow, and all since the trigger.
    Moves playerMoves_;
    Moves playerMovesCopy_;
};

/// Wakes its chaser when the player touches it.
class ChaserEnemyTrigger final : public Component, public PlayerContact {
public:
    Ref<ChaserEnemy> parent;

private:
    void OnPlayerContact() override { parent->Trigger().Forget(); }
};
