/*
 * Scripts the enemy's whole visit as one sequence, built when the trigger is touched: wait,
 * descend, hover, drop, then climb away or vanish at once. Freezing pauses that sequence through
 * an event, and `Update` plays it again once the freeze is over.
 */
#include "gameplay/enemies/bomb_drop_enemy.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/position_constraint.h"
#include "engine/tween/tweens.h"
#include "gameplay/enemies/drop_bomb.h"
#include "gameplay/game.h"

void BombDropEnemy::Awake() {
    Root->localPosition.y = HideOffset;
    if (const Camera* camera = Camera::Main()) PositionConstraint->source = camera->GetObject();
}

void BombDropEnemy::Start() {
    Game::Instance().EnemyFreezeModeChanged.Subscribe(*this, [this](bool frozen) {
        if (frozen) run_.Pause();
    });
}

void BombDropEnemy::Update() {
    // Polled, because the freeze powerup ends without an event.
    if (!Game::Instance().EnemyFreezeModeActive) run_.Play();
}

void BombDropEnemy::SetTriggerPosition(Vec2 pos) {
    Trigger->SetPosition(pos);
}

void BombDropEnemy::TriggerEnter() {
    if (std::exchange(triggered_, true)) return;
    run_ = Sequence(*this);
    // With the default durations the drop comes 3 to 4 seconds after the trigger: up to 0.5
    // waiting, 1 descending, then 2 to 2.5 hovering.
    run_.AppendInterval(Random::Range(0.0f, ShowRandomDelay))
        .Append(Tweens::LocalMoveY(*Root, 0, ShowDuration).SetEase(ShowEase))
        .AppendCallback([this] { Hover(); })
        .AppendInterval(PreDropDuration + Random::Range(0.0f, PreDropRandomDelay))
        .AppendCallback([this] { Drop(); });
    if (!DestroyOnDrop) {
        run_.AppendInterval(PostDropDuration)
            .AppendCallback([this] { Tweens::KillAll(*Root); })
            .Append(Tweens::LocalMoveY(*Root, HideOffset, HideDuration).SetEase(HideEase));
    }
    run_.AppendCallback([this] { GetObject().Destroy(); });
    // The event reports a change, so a run that starts during a freeze has to be paused here.
    if (Game::Instance().EnemyFreezeModeActive) run_.Pause();
}

void BombDropEnemy::Hover() {
    // Kept out of `run_`, which could not get past a tween that loops forever.
    Tweens::LocalMoveY(*Root, LoopOffset, LoopDuration)
        .SetEase(LoopEase)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BombDropEnemy::Drop() {
    // Stops following the camera, so the enemy stays behind where it dropped.
    PositionConstraint->SetEnabled(false);
    Bomb->Drop();
}
