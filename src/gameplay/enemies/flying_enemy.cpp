/*
 * Flies a unit back and forth without steering it each frame: a move ends at an obstacle, its end
 * callback starts a pause, and the pause leads to the move back. The per-frame update only shows
 * or hides the drawing by the freeze flag.
 */
#include "gameplay/enemies/flying_enemy.h"

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

void FlyingEnemy::Start() {
    Game::Instance().OnRevive.Subscribe(*this, [this] {
        if (killedPlayer_) GetObject().Destroy();
    });
    UnitInit();
    TryStartMove(Horizontal ? Direction::kRight : Direction::kUp);
    SetHorizView(Horizontal ? currMoveDir().x > 0 : Random::Value() > 0.5f);
}

void FlyingEnemy::Update() {
    VisRoot->SetActive(!Game::Instance().EnemyFreezeModeActive);
}

void FlyingEnemy::TryStartMove(Cell dir) {
    UnitDoMove(UnitCanMove(dir) ? dir : -dir);
}

void FlyingEnemy::OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {
    TurnBack().Forget();
}

Task<> FlyingEnemy::TurnBack() {
    AudioSystem::Play("enemy-flying-touch", {.pos = GetPos()});
    const Cell back = -lastMoveDir();
    // A vertical move has no sideways part to face, so there the drawing simply flips at each end.
    if (Horizontal) {
        SetHorizView(back.x > 0);
    } else {
        SwitchHorizView();
    }
    co_await Delay(HoldDuration);
    // The enemy can be destroyed during the pause, for example by a revive, and must not start a
    // move after that.
    if (!destoryed()) TryStartMove(back);
}

void FlyingEnemy::SetHorizView(bool right) {
    currViewDirIsRight_ = right;
    FaceSideways(*VisRoot, right);
}

void FlyingEnemy::SwitchHorizView() {
    SetHorizView(!currViewDirIsRight_);
}

void FlyingEnemy::OnPlayerContact() {
    if (Game::Instance().EnemyFreezeModeActive) return;
    killedPlayer_ = true;
    PlayerController::instance().PlayerDie();
}
