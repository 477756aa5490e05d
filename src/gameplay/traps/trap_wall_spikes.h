#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "gameplay/traps/trap_wall_base.h"

class SpikesEnemyTrigger;

/// Spikes that peep out of their wall as a warning, then shoot into the attacked cell and draw back.
class TrapWallSpikes final : public TrapWallBase {
public:
    /// The spikes, which point up.
    Ref<GameObject> MotionRoot;
    Ref<SpikesEnemyTrigger> Trigger;
    /// Shares of the way to the target.
    float MoveWarmupRatio = 0.15f;
    float MoveFullRatio = 0.9f;
    /// The seconds of each stage.
    float WarmupDuration = 0.1f;
    float WarmupHoldDuration = 0.3f;
    float ForwardDuration = 0.1f;
    float FullHoldDuration = 0.7f;
    float BackDuration = 0.1f;
    ::Ease Ease = ::Ease::Linear;

    void AttackTo(Vec2 target) override;

    void Start() override;

private:
    void Finish();

    bool moving_ = false;
    Sequence attack_;
};
