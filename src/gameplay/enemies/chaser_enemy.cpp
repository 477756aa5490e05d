/*
 * Chases the player by replaying recorded moves, stored as a direction for the cell where each
 * began. `Trigger` or `StartOver` makes the first move; from then on `OnUnitMoveEnded` looks up
 * the cell reached and starts the next one. A cell without a record ends the chase.
 */
#include "gameplay/enemies/chaser_enemy.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/physics/collider_2d.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"

void ChaserEnemy::Awake() {
    Unit::Awake();
    PlayerController::instance().OnMove.Subscribe(*this, [this](Cell from, Cell dir) {
        if (triggered_) RecordMove(from, dir);
    });
    Game::Instance().OnRevive.Subscribe(*this, [this] {
        if (triggered_ && killedPlayer_) StartOver().Forget();
    });
}

void ChaserEnemy::SetTriggerPosition(Vec2 pos) {
    trigger->GetObject().SetPosition(pos);
}

void ChaserEnemy::RecordMove(Cell from, Cell dir) {
    // A later move from the same cell replaces the earlier one. If the player leaves a cell to the
    // right, returns and goes up, a chaser arriving afterwards goes up and skips the detour.
    playerMoves_[from] = playerMovesCopy_[from] = dir;
}

Task<> ChaserEnemy::Trigger() {
    if (std::exchange(triggered_, true)) co_return;
    co_await EndWith(Game::Instance().LevelLifetime());
    UnitInit();
    trigger->GetObject().SetActive(false);
    if (WhenTriggeredRoot) WhenTriggeredRoot->SetActive(true);
    const PlayerController& player = PlayerController::instance();
    // The `OnMove` handler ignores moves announced before the trigger, so one already under way is
    // recorded here.
    if (player.isMoving()) RecordMove(player.currCell(), player.currMoveDir());
    initPos_ = GetPos();

    co_await Delay(TriggerDelay);
    FirstMove();
    co_await NextFrame();
    co_await NextFrame();
    collider->SetEnabled(true);
}

Task<> ChaserEnemy::StartOver() {
    co_await EndWith(Game::Instance().LevelLifetime());
    if (Trail) Trail->SetActive(false);
    SetPos(initPos_, false);
    if (Trail) Trail->SetActive(true);
    UnitInit();
    // Following the trail used up its entries; the copy brings back the whole path since the
    // trigger.
    playerMoves_ = playerMovesCopy_;

    co_await Delay(ReviveDelay);
    // Stays set during the delay, so that touching the chaser doesn't kill the revived player
    // before it sets off.
    killedPlayer_ = false;
    FirstMove();
}

void ChaserEnemy::FirstMove() {
    for (const Cell& dir : {Direction::kUp, Direction::kDown, Direction::kLeft}) {
        if (TilesManager::IsWall(WallsMap().GetTile(currCell() + dir))) continue;
        UnitDoMove(dir);
        return;
    }
    // Reached when the other three sides are walls; this direction is not checked.
    UnitDoMove(Direction::kRight);
}

void ChaserEnemy::OnUnitMoveStarted(UnitMoveStartArgs& /*args*/) {
    if (destoryed() || !DirRoot) return;
    const bool playerIsRight = PlayerController::instance().GetPos().x > GetPos().x;
    // A vertical move has no side of its own, so the drawing turns towards the player.
    FaceSideways(*DirRoot, currMoveDir().x != 0 ? currMoveDir().x > 0 : playerIsRight);
    AudioSystem::Play("enemy-flying-touch", {.pos = GetPos()});
}

void ChaserEnemy::OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {
    // `extract` removes the entry, so the chaser doesn't circle forever on one record.
    if (const auto move = playerMoves_.extract(UnitGetCellOfCurrentPosition())) {
        UnitDoMove(move.mapped());
    } else if (!killedPlayer_ && !destoryed()) {
        if (DeathAnim) DeathAnim.Instantiate({.parent = GetObject().Parent(), .position = GetPos()});
        GetObject().Destroy();
    }
}

void ChaserEnemy::OnPlayerContact() {
    if (killedPlayer_) return;
    PlayerController::instance().PlayerDie();
    killedPlayer_ = true;
    UnitStopMovement();
}
