#pragma once

#include "engine/scene/game_object.h"
#include "gameplay/traps/trap_wall_base.h"

class SpikesEnemyTrigger;

/// A trap that appears in the attacked cell and bites there.
class TrapWallEnemy final : public TrapWallBase {
public:
    /// The striking part, which points up.
    Ref<GameObject> Root;
    /// Seconds before, during and after the bite.
    float ArmDelay = 0;
    float DeadlyDuration = 0;
    float DestroyDelay = 0;
    Ref<SpikesEnemyTrigger> Trigger;

    void AttackTo(Vec2 target) override;

private:
    bool animating_ = false;
};
