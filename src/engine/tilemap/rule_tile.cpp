/*
 * Chooses a tile's pieces by its neighbours: each rule is tried in one or four quarter turns, and
 * a turn that matches adds a copy of the rule's piece, turned by the same amount. Nothing is kept
 * between calls.
 */
#include "engine/tilemap/rule_tile.h"

#include <algorithm>

#include "engine/tilemap/tilemap.h"

namespace {

template <class Vector>
Vector Turned(Vector vector, int quarterTurns) {
    for (int turn = 0; turn < quarterTurns; ++turn) vector = {-vector.y, vector.x};
    return vector;
}

}  // namespace

bool RuleTile::IsNotSelf(const Tilemap& map, Cell other) const {
    const Tile* otherTile = map.GetTile(other);
    return isNotSelf ? isNotSelf(otherTile, other) : otherTile != this;
}

void RuleTile::Pieces(const Tilemap& map, Cell cell, std::vector<TilePiece>& pieces) const {
    Tile::Pieces(map, cell, pieces);
    for (const TileRule& rule : rules) {
        for (int turns = 0; turns < (rule.rotates ? 4 : 1); ++turns) {
            const auto differs = [&](Cell step) { return IsNotSelf(map, cell + Turned(step, turns)); };
            // Empty lists match anywhere, and a rule that fits in several turns adds a piece for
            // each.
            if (!std::ranges::all_of(rule.different, differs) || std::ranges::any_of(rule.same, differs))
                continue;
            TilePiece& piece = pieces.emplace_back(rule.piece);
            piece.offset = Turned(piece.offset, turns);
            piece.quarterTurns += turns;
        }
    }
}
