/*
 * Runs one endless firing loop per turret: pause, warning, then a shot if enemies may still act. A
 * shot creates a bullet under the level's root, sets it up and sends it off, then adds recoil and
 * splash. The shared list of shooters serves the sound, which is played once per volley.
 */
#include "gameplay/enemies/shooter_enemy.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "gameplay/enemies/shooter_bullet.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

namespace {

/// From the turret's centre, in world units; still inside the turret's own cell.
constexpr float kMuzzleDistance = 0.45f;

}  // namespace

void ShooterEnemy::Start() {
    // The muzzle is worked out once, so a later move of the turret would not shift it.
    up_ = Rotated({0, 1}, GetObject().Rotation());
    bulletStartPos_ = GetObject().Position() + kMuzzleDistance * up_;
    All.emplace_back(*this);
    KeepShooting().Forget();
}

Task<> ShooterEnemy::KeepShooting() {
    const Game& game = Game::Instance();
    // Ties the loop to the level, so it does not wake from a delay after the level has closed.
    co_await EndWith(game.LevelLifetime());
    while (IsActiveAndEnabled()) {
        co_await Delay(ShootInterval);
        // An inactive round costs `ShootInterval` alone and shows no warning.
        if (!game.EnemiesActiveWithLevelStartDelay()) continue;
        if (animator) animator->Play("shoot");
        co_await Delay(PreShootInterval);
        // The player may die or a freeze may begin during the warning, so the state is checked
        // again.
        if (game.EnemiesActiveWithLevelStartDelay()) Shoot();
    }
}

void ShooterEnemy::Shoot() {
    PlayVolleySound();

    GameObject& turret = GetObject();
    ShooterBullet& bullet = BulletPrefab.Instantiate({.parent = Game::Instance().currLevelRootGO.Get(),
                                                      .position = bulletStartPos_,
                                                      .rotation = turret.Rotation()});
    // The bullet needs its shooter and speed before its move begins.
    bullet.Shooter = this;
    bullet.MoveSpeed = BulletSpeed;
    bullet.StartMove(GridDirectionOf(turret.Rotation()));

    if (Duration > 0) {
        // Finishing a punch that still runs brings the scale back to rest; otherwise the new punch
        // would start from a distorted scale.
        Tweens::KillAll(turret, Completion::Complete);
        Tweens::PunchScale(turret, Punch, Duration, {.vibrato = Vibrato, .elasticity = Elasticity});
    }
    HitEffect(bulletStartPos_ + EffectOffset * up_, turret.Rotation());
}

void ShooterEnemy::PlayVolleySound() const {
    // The shooters of a level fire together, so the first speaks for all.
    if (All.front().Get() != this) return;
    const Vec2 player = PlayerController::instance().GetPos();
    // The list cannot be empty here, as its front is this shooter.
    const auto nearest = std::ranges::min(All, {}, [player](const Ref<ShooterEnemy>& shooter) {
        return glm::distance(shooter->GetObject().Position(), player);
    });
    AudioSystem::Play("enemy-shoot", {.pos = nearest->GetObject().Position()});
}

void ShooterEnemy::HitEffect(Vec2 pos, float rot) const {
    if (!SplashEffect) return;
    SplashEffect.Instantiate(
        {.parent = Game::Instance().currLevelRootGO.Get(), .position = pos, .rotation = rot});
}
