// What the player does in the cells it enters and in front of them.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/items/moving_platform.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/traps/deadly_wall_base.h"
#include "services/audio/audio_system.h"

namespace {

/// A quarter turn away from the wall beside the spring, or from the corner that its tile is named for.
Cell WayOffSpring(const Tilemap& walls, Cell cell, std::string_view tileName, Cell arrival) {
    const auto isBacked = [&](Cell side, std::string_view marker) {
        return TilesManager::IsWallLike(walls.GetTile(cell + side)) || tileName.find(marker) != tileName.npos;
    };
    // Only the two sides across the arrival are tested, so the turn is never straight on or back.
    // An arrival of (1, 0) with a wall above, or with "_T" in the tile's name, gives kDown. When
    // both sides are backed the first test wins; with neither, or with no arrival, the result is
    // kNone.
    if (arrival.x != 0) {
        if (isBacked(Direction::kUp, "_T")) return Direction::kDown;
        if (isBacked(Direction::kDown, "_B")) return Direction::kUp;
    } else if (arrival.y != 0) {
        if (isBacked(Direction::kRight, "R_")) return Direction::kLeft;
        if (isBacked(Direction::kLeft, "L_")) return Direction::kRight;
    }
    return Direction::kNone;
}

}  // namespace

void PlayerController::VisitCurrCellItems(Cell cell, const Tile* tile) {
    Game& game = Game::Instance();
    TilesManager& tiles = TilesManager::Instance();

    OnEnterCell.Raise(cell, currMoveDir());
    game.CheckTempBlockersToActivate(cell);
    // A one-way blocker entered earlier turns into a wall only now that the player has reached
    // another cell. This has to precede the one-way check below, which may store the current cell:
    // run later, it would wall up the cell the player has just entered.
    if (pendingWall_) tiles.SetTileAsBlockerOneDirWall(WallsMap(), *pendingWall_);
    pendingWall_.reset();
    // Before the spring and the goal, whose stop would otherwise count as a second arrival.
    if (teleportDestination_ != cell) teleportDestination_.reset();

    TakePickup(cell, tile);
    if (TilesManager::IsGoal(tile)) ReachGoal(cell);
    if (TilesManager::IsSpring(tile)) HitSpring(cell, tile);
    if (TilesManager::IsBlockerOneDir(tile)) {
        tiles.Remove(ItemsMap(), cell);
        pendingWall_ = cell;
    }
    if (TilesManager::IsTempBlockerOpen(tile)) game.PlayerEnteredTempBlocker(cell);
    if (TilesManager::IsPortal(tile)) game.PlayerEnteredPortal(cell);

    if (game.CoinAddictModeActive) tiles.TurnSurroundingDotsToCoins(cell);
    if (game.CoinMagnetModeActive) tiles.AttractNearbyDots(cell);
}

void PlayerController::TakePickup(Cell cell, const Tile* tile) {
    Game& game = Game::Instance();
    const Vec2 centre = ItemsMap().CellCenterWorld(cell);
    const auto take = [cell](bool isOfKind) {
        if (isOfKind) TilesManager::Instance().Remove(ItemsMap(), cell);
        return isOfKind;
    };

    if (take(TilesManager::IsDot(tile))) game.DotCollected(centre, cell);
    if (take(TilesManager::IsBigDot(tile))) {
        // These flags outlive the cell: OnLandingEffectEnded reads them to choose the player's
        // expression and then clears them.
        pickedUp_.bigDot = true;
        game.BigDotCollected(centre);
    }
    if (take(TilesManager::IsCoin(tile))) {
        pickedUp_.coin = true;
        game.CoinCollected(centre, cell);
    }
    if (take(TilesManager::IsStar(tile))) {
        pickedUp_.star = true;
        game.StarCollected(centre, cell);
    }
    if (take(TilesManager::IsBubble(tile))) game.BubbleHit(cell, centre);
}

void PlayerController::ReachGoal(Cell cell) {
    TilesManager::Instance().Remove(ItemsMap(), cell);
    // A turn taken at this stop could run into a deadly tile.
    ClearBufferedMoves();
    UnitStopMovement();
    Game::Instance().GoalReached(ItemsMap().CellCenterWorld(cell)).Forget();
}

void PlayerController::HitSpring(Cell cell, const Tile* tile) {
    // Grows by a constant factor per counted bounce: with a factor of 1.1, a count of 0 gives 1
    // and a count of 2 gives 1.21, until BounceMaxPitch caps it.
    const float pitch = std::pow(BouncePitchIncrease, static_cast<float>(bounceCounter_.Count()));
    AudioSystem::Play("item-spring-bounce", {.pitch = std::min(pitch, BounceMaxPitch)});
    Game::Instance().HitSpring(cell);
    nextMoveAuto_ = WayOffSpring(WallsMap(), cell, tile->name, lastMoveDir());
    UnitStopMovement();
}

void PlayerController::VisitCurrCellWalls(Cell cell, const Tile* /*tile*/) {
    TilesManager::Instance().HandleWallNearTriggers(cell);
}

void PlayerController::VisitNextCellWalls(Cell cell, const Tile* tile) {
    // While the player is paired with a platform, a deadly tile ahead is left to the base class
    // like any other tile.
    if (!isPaired() && TilesManager::IsDeath(tile)) {
        HitDeadlyTile(cell);
    } else {
        Unit::VisitNextCellWalls(cell, tile);
    }
}

void PlayerController::HitDeadlyTile(Cell cell) {
    const GameObject* item = Game::Instance().ItemAt(cell);
    // An object in the cell that has a DeadlyWallBase decides for itself what the hit does.
    // Otherwise the tile kills, or throws back a player whom the shield saves.
    if (auto* wall = item ? item->TryGet<DeadlyWallBase>() : nullptr) {
        wall->HitByPlayer();
    } else {
        DieOrBounce();
    }
}

bool PlayerController::OnUnitUnitCollision(Unit& otherUnit) {
    // A platform is handed the collision and the result is false; for any other unit nothing
    // happens here and the result is true.
    auto* platform = dynamic_cast<MovingPlatform*>(&otherUnit);
    if (platform) platform->HandlePlayerCollision();
    return !platform;
}
