/*
 * Carries one shot in a straight line and destroys it at the end of its move, on a live player or
 * when a freeze is announced. `Shooter` must be set before the move starts, because the impact
 * splash is made through it.
 */
#include "gameplay/enemies/shooter_bullet.h"

#include "gameplay/enemies/shooter_enemy.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"

void ShooterBullet::Awake() {
    Unit::Awake();
    blockedByPlayer = false;
    // So that it flies right up to the wall.
    cellProgressThreshhold = 0.5f;
}

void ShooterBullet::Start() {
    Game::Instance().EnemyFreezeModeChanged.Subscribe(*this, [this](bool frozen) {
        if (frozen) GetObject().Destroy();
    });
}

void ShooterBullet::StartMove(Cell dir) {
    UnitInit();
    UnitDoMove(dir, false);
}

void ShooterBullet::OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {
    const float rotation = GetObject().Rotation();
    // At rotation 0 and an offset of 0.5 the splash stands 0.5 above the bullet, turned by 180
    // degrees to point back against the flight.
    Shooter->HitEffect(GetPos() + Rotated({0, EffectOffset}, rotation), rotation + 180);
    GetObject().Destroy();
}

void ShooterBullet::OnPlayerContact() {
    PlayerController& player = PlayerController::instance();
    if (!player.IsAlive()) return;
    GetObject().Destroy();
    player.PlayerDie();
}
