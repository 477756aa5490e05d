/*
 * Appends one centred, unturned piece, or nothing without a sprite.
 */
#include "engine/tilemap/tile.h"

void Tile::Pieces(const Tilemap&, Cell, std::vector<TilePiece>& pieces) const {
    if (sprite) pieces.push_back({.sprite = sprite, .color = color});
}
