/*
 * Spreads a blast outwards from one cell, placing an explosion in each cell it reaches.
 */
#include "gameplay/levels/map_destroyer.h"

#include "engine/tilemap/tilemap.h"

void MapDestroyer::Explode(Vec2 worldPos) {
    const Cell centre = tilemap->WorldToCell(worldPos);
    ExplodeCell(centre);
    for (const Cell& direction : {Direction::kRight, Direction::kUp, Direction::kLeft, Direction::kDown}) {
        // The second cell is tried only if the first did not stop the blast.
        if (ExplodeCell(centre + direction)) ExplodeCell(centre + direction * 2);
    }
}

bool MapDestroyer::ExplodeCell(Cell cell) {
    const Tile* tile = tilemap->GetTile(cell);
    if (tile == wallTile.get()) return false;
    // Empty cells and other tiles stay as they are, yet still get an explosion and let the blast
    // pass.
    if (tile == destructibleTile.get()) tilemap->SetTile(cell, nullptr);
    explosionPrefab.Instantiate({.position = tilemap->CellCenterWorld(cell)});
    return true;
}
