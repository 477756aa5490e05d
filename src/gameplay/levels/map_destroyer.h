#pragma once

#include "engine/scene/object_template.h"
#include "engine/tilemap/tile.h"

class Tilemap;

/// Blows cross-shaped holes into a tile map.
class MapDestroyer : public Component {
public:
    Ref<Tilemap> tilemap;
    /// Stops a blast.
    TilePtr wallTile;
    TilePtr destructibleTile;
    ObjectTemplate explosionPrefab;

    /// Blasts the cell at that position and up to two cells in each direction.
    void Explode(Vec2 worldPos);

private:
    /// False when a wall stopped the blast.
    bool ExplodeCell(Cell cell);
};
