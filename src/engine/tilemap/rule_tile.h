#pragma once

#include <functional>
#include <vector>

#include "engine/tilemap/tile.h"

/// A piece that shows where the neighbours, given as steps from the cell, are as listed.
struct TileRule {
    std::vector<Cell> same;
    std::vector<Cell> different;
    TilePiece piece;
    /// Also tries the rule and its piece in the three other quarter turns.
    bool rotates = false;
};

/// A tile that draws, over its own sprite, the piece of every rule that its neighbours match.
class RuleTile : public Tile {
public:
    using Tile::Tile;

    std::vector<TileRule> rules;
    /// Replaces the test whether a neighbour differs, which by default is true for all but this very tile.
    std::function<bool(const Tile* otherTile, Cell otherCell)> isNotSelf;

    /// That test, on the cell `other` of the map.
    bool IsNotSelf(const Tilemap& map, Cell other) const;

    void Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const override;
};
