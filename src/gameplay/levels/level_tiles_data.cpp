/*
 * Checks cells of a built level against the tile rules in `TilesManager`.
 */
#include "gameplay/levels/level_tiles_data.h"

#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/tiles_manager.h"

bool LevelTilesData::IsNotEmpty(Cell cell) const {
    return TilesManager::IsWallLike(Walls->GetTile(cell));
}
