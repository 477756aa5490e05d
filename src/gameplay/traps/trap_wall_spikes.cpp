/*
 * Plays an attack as one tween sequence: a short warning move, a strike with the trigger armed,
 * and a retreat that ends in `Finish`. Enemy freeze mode cuts this short and removes the object,
 * whether or not it is attacking.
 */
#include "gameplay/traps/trap_wall_spikes.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "gameplay/game.h"
#include "gameplay/traps/spikes_enemy_trigger.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

void TrapWallSpikes::Start() {
    Game::Instance().EnemyFreezeModeChanged.Subscribe(*this, [this](bool frozen) {
        if (!frozen) return;
        attack_.Kill(Completion::Complete);
        GetObject().Destroy();
    });
}

void TrapWallSpikes::AttackTo(Vec2 target) {
    if (std::exchange(moving_, true)) return;
    const Vec2 home = GetObject().Position();
    // The drawing points up, so an attack to the right adds -90 degrees.
    MotionRoot->localRotation += DegreesFromUp(target - home);
    const auto moveTo = [&](float share, float seconds) {
        return Tweens::Move(*MotionRoot, glm::mix(home, target, share), seconds).SetEase(Ease);
    };

    attack_ = Sequence(*this);
    // With the default values and a target one unit away, the spikes peep out 0.15 units, arm
    // after 0.4 seconds, reach 0.9 units and are back at 1.3 seconds. The trigger stays armed
    // during the retreat, until `Finish`.
    attack_.Append(moveTo(MoveWarmupRatio, WarmupDuration))
        .AppendInterval(WarmupHoldDuration)
        .AppendCallback([this, home] {
            Trigger->armed = true;
            AudioSystem::Play("spikes-out", {.pos = home});
        })
        .Append(moveTo(MoveFullRatio, ForwardDuration))
        .AppendInterval(FullHoldDuration)
        .AppendCallback([home] { AudioSystem::Play("spikes-in", {.pos = home}); })
        .Append(moveTo(0, BackDuration))
        .OnComplete([this] { Finish(); });
}

void TrapWallSpikes::Finish() {
    Trigger->armed = false;
    moving_ = false;
    Complete();
    GetObject().Destroy();
}
