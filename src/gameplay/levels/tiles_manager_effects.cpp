/*
 * Carries out what the player's place sets off in the maps: trap walls beside it strike, and dots
 * around it become coins or magnetic items. `HandleWallNearTriggers` checks the four sides and
 * sends a spike from each near trigger to the player's cell, while `allTriggerDeathSprings_` lists
 * the attacks under way. Both dot effects go through `DotsAround`, which gathers the cells before
 * either one changes the items map. The current maps are used without a check, so a level must be
 * in play.
 */
#include <algorithm>
#include <vector>

#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/theme_so.h"
#include "gameplay/traps/trap_wall_base.h"

namespace {

constexpr int kPowerupReach = 2;

// A reach of 2 covers 5 by 5 cells, the centre included.
std::vector<Cell> DotsAround(const Tilemap& items, Cell centre) {
    std::vector<Cell> dots;
    for (int dx = -kPowerupReach; dx <= kPowerupReach; ++dx) {
        for (int dy = -kPowerupReach; dy <= kPowerupReach; ++dy) {
            const Cell cell = centre + Cell{dx, dy};
            if (TilesManager::IsDot(items.GetTile(cell))) dots.push_back(cell);
        }
    }
    return dots;
}

/// For a theme that draws its dots as objects.
void HideDotObject(Cell cell) {
    if (GameObject* dot = Game::Instance().ItemAt(cell)) dot->SetActive(false);
}

}  // namespace

void TilesManager::HandleWallNearTriggers(Cell cell) {
    if (!Game::Instance().EnemiesActive() || !PlayerController::instance().IsAlive()) return;
    for (const Cell& side : {Direction::kRight, Direction::kLeft, Direction::kUp, Direction::kDown}) {
        CheckNearTrigger(cell, cell + side);
    }
}

void TilesManager::CheckNearTrigger(Cell source, Cell cell) {
    if (IsNearTrigger(CurrWallsTilemap->GetTile(cell))) StartNearTriggerAction(source, cell);
}

void TilesManager::StartNearTriggerAction(Cell source, Cell cell) {
    // One trap may attack two different cells at once, since the pairs differ, but it cannot start
    // twice against the same cell.
    const std::pair attack{source, cell};
    if (std::ranges::count(allTriggerDeathSprings_, attack) > 0) return;
    allTriggerDeathSprings_.push_back(attack);

    GameObject& spike = theme().TrapMovingSpike.Instantiate(
        {Game::Instance().currLevelRootGO.Get(), CurrWallsTilemap->CellCenterWorld(cell)});
    TrapWallBase& trap = spike.Get<TrapWallBase>();
    // Subscribed before `AttackTo`, so even an attack that completes at once leaves the list.
    trap.OnComplete.Subscribe(level_, [this, attack] { std::erase(allTriggerDeathSprings_, attack); });
    trap.AttackTo(CurrWallsTilemap->CellCenterWorld(source));
}

void TilesManager::TurnSurroundingDotsToCoins(Cell rootCell) const {
    for (const Cell& cell : DotsAround(*CurrItemsTilemap, rootCell)) {
        SetTileAsCoin(*CurrItemsTilemap, cell);
        HideDotObject(cell);
    }
}

void TilesManager::AttractNearbyDots(Cell rootCell) const {
    for (const Cell& cell : DotsAround(*CurrItemsTilemap, rootCell)) AttractDot(cell);
}

void TilesManager::AttractDot(Cell cell) const {
    // The tile goes at once, so a second call cannot turn the same dot into another item.
    Remove(*CurrItemsTilemap, cell);
    HideDotObject(cell);
    MagneticItemPrefab.Instantiate({.position = CurrItemsTilemap->CellCenterWorld(cell)});
}

void TilesManager::SyncPlayerVisitPos(bool /*visitCurrCell*/) {
    const Vec2 position = PlayerController::instance().GetPos();
    // Each map converts the position for itself, as the same cell numbers need not mean the same
    // place in both.
    lastVisitedItemsCell = CurrItemsTilemap->WorldToCell(position);
    lastVisitedWallsCell = CurrWallsTilemap->WorldToCell(position);
}
