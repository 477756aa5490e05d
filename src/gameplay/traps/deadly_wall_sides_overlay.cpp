/*
 * Switches four border pieces on or off after looking up the floor tiles next to the wall's own
 * cell. `Init` reads the current floor tilemap, so that must be set first.
 */
#include "gameplay/traps/deadly_wall_sides_overlay.h"

#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/tiles_manager.h"

void DeadlyWallSidesOverlay::Init() {
    const Tilemap& floor = *TilesManager::Instance().CurrFloorTilemap;
    const Cell cell = floor.WorldToCell(GetObject().Position());
    const auto facesFloor = [&](Cell side) { return TilesManager::IsFloor(floor.GetTile(cell + side)); };
    Up->SetActive(facesFloor(Direction::kUp));
    Down->SetActive(facesFloor(Direction::kDown));
    Left->SetActive(facesFloor(Direction::kLeft));
    Right->SetActive(facesFloor(Direction::kRight));
}
