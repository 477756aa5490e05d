/*
 * Builds raw levels into fresh tile maps, one cell code at a time: each code is decoded, then its
 * floor, item and wall are written through `TilesManager`. The build works on shared state, namely
 * `currTiles`, the current floor map and the game's dot count, which `BuildLevel` sets up first
 * and puts back if a code throws.
 */
#include "gameplay/levels/level_generator.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/tilemap/tilemap.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/levels/cell_codes.h"
#include "gameplay/levels/tiles_manager.h"

namespace {

// `kind` only words the error. The signed index is checked for below zero, then compared with the
// unsigned size without conversion.
const RawLevelData& LevelAt(const std::vector<RawLevelData>& levels, int index, std::string_view kind) {
    if (index < 0 || std::cmp_greater_equal(index, levels.size())) {
        throw std::out_of_range(fmt::format("There is no {} level with the index {}", kind, index));
    }
    return levels[index];
}

void WriteItem(LevelTilesData& tiles, CellTiles::Item item, Cell cell) {
    using enum CellTiles::Item;
    const TilesManager& manager = TilesManager::Instance();
    Tilemap& items = *tiles.Items;
    switch (item) {
        case None:
            return;
        case Dot:
            // Dots alone need the level data, because the cell is also recorded there as a dot or
            // a coin.
            return manager.SetTileAsDot(items, cell, tiles);
        case Star:
            return manager.SetTileAsStar(items, cell);
        case Goal:
            return manager.SetTileAsGoal(items, cell);
        case Bubble:
            return manager.SetTileAsBubble(items, cell);
        case OneWayBlocker:
            return manager.SetTileAsBlockerOneDir(items, cell);
        case TempBlocker:
            return manager.SetTileAsTempBlockedOpen(items, cell);
        case Portal:
            return manager.SetTileAsPortal(items, cell);
    }
}

void WriteWall(Tilemap& walls, CellTiles::Wall wall, Cell cell) {
    using enum CellTiles::Wall;
    const TilesManager& manager = TilesManager::Instance();
    switch (wall) {
        case None:
            return;
        case Deadly:
            return manager.SetTileAsDeadlyWallsEnemy(walls, cell);
        case Trap:
            return manager.SetTileAsTrapWallEnemy(walls, cell);
        case Inner:
            // With `auto_build_internal_walls` on, inner walls are not written here.
            if (!V::Conf().auto_build_internal_walls) manager.SetTileAsWall(walls, cell, true);
    }
}

}  // namespace

std::shared_ptr<LevelTilesData> LevelGenerator::GetLevel(int levelIdx) {
    return BuildLevel(LevelAt(levelsRaw_, levelIdx, "regular"));
}

std::shared_ptr<LevelTilesData> LevelGenerator::GetSpecialLevel(int levelIdx) {
    return BuildLevel(LevelAt(specialLevelsRaw_, levelIdx, "special"));
}

Task<> LevelGenerator::LoadLevel(int prettyLevelNum) {
    // Number 1 is index 0; number 0 becomes -1 and throws before the game is given anything.
    co_await Game::Instance().LoadLevel(GetLevel(prettyLevelNum - 1));
}

std::shared_ptr<LevelTilesData> LevelGenerator::BuildLevel(const RawLevelData& raw) {
    TilesManager& manager = TilesManager::Instance();
    const Ref<Tilemap> floorInPlay = manager.CurrFloorTilemap;
    // Starts from zero because `SetTileAsDot` counts up while the cells are written.
    const int dotsInPlay = std::exchange(Game::Instance().maxDotsInLevel, 0);
    // `currTiles` must point to the new level before any cell is built, since `AddWallUnder` finds
    // the sub-walls map through it.
    const auto lastBuilt = std::exchange(currTiles, manager.GenerateNewEmptyLevel());
    try {
        raw.ForEachCode([this](std::string_view code, Cell cell) { BuildTile(*currTiles, code, cell); });
    } catch (...) {
        currTiles->root->Destroy();
        currTiles = lastBuilt;
        // `GenerateNewEmptyLevel` had pointed this at the new floor map, which goes with the
        // destroyed root.
        manager.CurrFloorTilemap = floorInPlay;
        Game::Instance().maxDotsInLevel = dotsInPlay;
        throw;
    }
    return currTiles;
}

void LevelGenerator::BuildTile(LevelTilesData& tiles, std::string_view code, Cell cell) {
    const CellTiles wanted = DecodeCell(tiles, code, cell);
    // Floor goes into the walls map first, so a wall written to the same cell afterwards replaces
    // it.
    if (wanted.floor) TilesManager::Instance().SetTileAsFloor(*tiles.Walls, cell);
    WriteItem(tiles, wanted.item, cell);
    WriteWall(*tiles.Walls, wanted.wall, cell);
}
