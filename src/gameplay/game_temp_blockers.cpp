/*
 * Drives the temporary blockers from open to wall and back. Entering a blocker's cell marks it
 * Triggered, and a later check made with another cell turns it into a wall and starts a timer.
 * When the timer runs out, a task waits until the player no longer stands on the wall and then
 * opens it.
 */
#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"

namespace {

constexpr float kShutSec = 2;

/// Whether the player rests against the blocker, using it as the ground.
bool PlayerIsStandingOnTempBlocker(const TempBlockerData& tb) {
    const PlayerController& player = PlayerController::instance();
    // The look direction points away from the ground: a blocker at (3, 4) carries a player at (3,
    // 5) who looks along (0, 1).
    return !player.isMoving() && player.IsAlive() && tb.Cell + player.currCharLookDir() == player.currCell();
}

}  // namespace

void Game::PlayerEnteredTempBlocker(Cell cell) {
    const auto blocker = std::ranges::find(allTempBlockers, cell, &TempBlockerData::Cell);
    if (blocker != allTempBlockers.end()) blocker->State = TempBlockerState::Triggered;
}

void Game::CheckTempBlockersToActivate(Cell cell) {
    for (size_t i = 0; i < allTempBlockers.size(); ++i) {
        TempBlockerData& tb = allTempBlockers[i];
        if (tb.State != TempBlockerState::Triggered || tb.Cell == cell) continue;
        SetTempBlockerAsWall(tb);
        // The callback keeps the index and looks the blocker up again later, so the list's order
        // must not change meanwhile.
        tb.Seq = Sequence(level_).AppendInterval(kShutSec).AppendCallback(
            [this, i] { TempBlockerTimeout(i).Forget(); });
    }
}

Task<> Game::TempBlockerTimeout(size_t blockerIdx) {
    co_await EndWith(level_);
    while (PlayerIsStandingOnTempBlocker(allTempBlockers[blockerIdx])) co_await NextFrame();
    SetTempBlockerAsOpen(allTempBlockers[blockerIdx]);
}

void Game::SetTempBlockerAsWall(TempBlockerData& tb) {
    const TilesManager& tiles = TilesManager::Instance();
    tb.State = TempBlockerState::Wall;
    tb.Visual->SetActive(false);
    tiles.SetTileAsTempBlockedWall(*tiles.CurrWallsTilemap, tb.Cell);
}

void Game::SetTempBlockerAsOpen(TempBlockerData& tb) {
    const TilesManager& tiles = TilesManager::Instance();
    tb.State = TempBlockerState::Open;
    tb.Visual->SetActive(true);
    Tilemap& walls = *tiles.CurrWallsTilemap;
    // A tile of another kind that has taken the cell stays.
    if (TilesManager::IsTempBlockerWall(walls.GetTile(tb.Cell))) tiles.Remove(walls, tb.Cell);
}
