#include "gameplay/themes/background_placer.h"

#include "engine/core/random.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/game.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/theme_so.h"
#include "services/lifecycle/game_central.h"

void BackgroundPlacer::Start() {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] {
        if (GetObject().ActiveInHierarchy()) Place();
    });
}

void BackgroundPlacer::Place() const {
    const TilesManager& tiles = TilesManager::Instance();
    const bool hasFloor = tiles.MinCellX <= tiles.MaxCellX;
    if (!TilesManager::theme().BackgroundPrefab || !hasFloor || !tiles.CurrWallsTilemap) return;

    const Cell min = Cell{tiles.MinCellX, tiles.MinCellY} - CellPadding;
    const Cell max = Cell{tiles.MaxCellX, tiles.MaxCellY} + CellPadding;
    AddPrefab(min.x, max.x, min.y, min.y);
    AddPrefab(min.x, max.x, max.y, max.y);
    AddPrefab(min.x, min.x, min.y, max.y);
    AddPrefab(max.x, max.x, min.y, max.y);
}

void BackgroundPlacer::AddPrefab(int xMin, int xMax, int yMin, int yMax) {
    const Cell cell{Random::Range(xMin, xMax), Random::Range(yMin, yMax)};
    TilesManager::theme().BackgroundPrefab.Instantiate({
        .parent = Game::Instance().currLevelRootGO.Get(),
        .position = TilesManager::Instance().CurrWallsTilemap->CellCenterWorld(cell),
        .rotation = 0,
    });
}
