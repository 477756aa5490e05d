#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

class Tilemap;

/// One sprite of a cell's picture. It may overhang the cell by up to two cells.
struct TilePiece {
    Sprite sprite;
    /// From the cell's centre.
    Vec2 offset{0, 0};
    /// Anticlockwise.
    int quarterTurns = 0;
    /// Left for right, before the turn.
    bool mirrored = false;
    Color color;
    /// Within a map, all pieces of a lower layer lie beneath those of a higher one.
    int layer = 0;
};

/// A kind of cell, shared by all cells that hold it.
class Tile {
public:
    explicit Tile(std::string name, const Sprite& sprite = {}) : name(std::move(name)), sprite(sprite) {}
    virtual ~Tile() = default;

    std::string name;
    /// Without one the tile is invisible.
    Sprite sprite;
    Color color;

    /// Appends what it looks like on that cell. Asked for each visible cell in each frame drawn, so a map
    /// never shows stale neighbours.
    virtual void Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const;
};

using TilePtr = std::shared_ptr<Tile>;
