/*
 * Registers an object's own tile map with `TilesManager` on enabling, through `AfterAwake`; the
 * map registered last is the current one.
 */
#include "gameplay/levels/scene_tilemaps.h"

#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/tiles_manager.h"

void TilemapItems::OnEnable() {
    TilesManager::AfterAwake(
        *this, [this] { TilesManager::Instance().CurrItemsTilemap = GetObject().Get<Tilemap>(); });
}

void TilemapWalls::OnEnable() {
    TilesManager::AfterAwake(
        *this, [this] { TilesManager::Instance().CurrWallsTilemap = GetObject().Get<Tilemap>(); });
}
