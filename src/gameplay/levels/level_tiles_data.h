#pragma once

#include "engine/core/object.h"
#include "gameplay/levels/level_layout.h"

class GameObject;
class Tilemap;

/// One built level: its layout, and a root object that holds its four tile maps.
struct LevelTilesData : LevelLayout {
    Ref<GameObject> root;
    /// Empty until the wall passes move the floor here.
    Ref<Tilemap> Floor;
    Ref<Tilemap> Walls;
    Ref<Tilemap> SubWalls;
    Ref<Tilemap> Items;

    /// Whether the walls map holds anything but floor there.
    bool IsNotEmpty(Cell cell) const;
};
