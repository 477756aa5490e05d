/*
 * Stores tiles as small indices into a list of tile kinds, in square chunks that are created when
 * first written, and draws the part in view. Drawing goes from the view to a range of cells, asks
 * each tile there for its pieces, sorts these by layer and hands them to the batch. Index 0 stands
 * for no tile throughout, so a missing chunk and a zeroed slot read alike.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

namespace {

constexpr float kOverhang = 2;

/// Exact, where sines and cosines would open hairline gaps between tiles.
Affine PoseOf(const TilePiece& piece) {
    constexpr std::array kAxes{Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}};
    // The mask wraps any number of turns, negative ones too: 5 gives axis 1 and -1 gives axis 3.
    const Vec2& right = kAxes[piece.quarterTurns & 3];
    return {piece.mirrored ? -right : right, kAxes[(piece.quarterTurns + 1) & 3], piece.offset};
}

}  // namespace

void Tilemap::SetTile(Cell cell, const TilePtr& tile) {
    // Clearing an empty cell must neither create a chunk nor grow the bounds.
    if (!tile && !HasTile(cell)) return;
    // The right side is evaluated first, so when `IndexOf` throws, no chunk has been added.
    chunks_[cell >> kChunkBits][SlotOf(cell)] = IndexOf(tile);
    // Without this, a first tile at (50, 50) would stretch the bounds from the origin.
    if (bounds_.IsEmpty()) bounds_ = {cell, cell};
    bounds_ = {glm::min(bounds_.min, cell), glm::max(bounds_.max, cell + 1)};
}

void Tilemap::SetBounds(const CellBounds& bounds) {
    bounds_ = bounds;
    for (auto& [key, chunk] : chunks_) {
        for (int slot = 0; slot < kChunkSide * kChunkSide; ++slot) {
            // Reverses `SlotOf`: slot 17 of chunk (-1, 0) is cell (-15, 1).
            if (!bounds.Contains(key * kChunkSide + Cell{slot % kChunkSide, slot / kChunkSide}))
                chunk[slot] = 0;
        }
    }
}

Vec2 Tilemap::CellCenterWorld(Cell cell) const {
    return GetObject().LocalToWorld().Point(Vec2(cell) + 0.5f);
}

Cell Tilemap::WorldToCell(Vec2 position) const {
    return glm::floor(GetObject().LocalToWorld().Inverse().Point(position));
}

Rect Tilemap::WorldBounds() const {
    return Enclose({Vec2(bounds_.min) - kOverhang, Vec2(bounds_.max) + kOverhang},
                   GetObject().LocalToWorld());
}

void Tilemap::Draw(SpriteBatch& batch, const Rect& view) const {
    const Affine toWorld = GetObject().LocalToWorld();
    const Color tint = Tinted(color);
    for (const TilePiece& piece : PiecesIn(Enclose(view, toWorld.Inverse()))) {
        batch.Draw(piece.sprite, toWorld * PoseOf(piece), piece.color * tint);
    }
}

int Tilemap::SlotOf(Cell cell) {
    return (cell.y & (kChunkSide - 1)) * kChunkSide + (cell.x & (kChunkSide - 1));
}

std::uint16_t Tilemap::IndexAt(Cell cell) const {
    const auto found = chunks_.find(cell >> kChunkBits);
    return found == chunks_.end() ? 0 : found->second[SlotOf(cell)];
}

std::uint16_t Tilemap::IndexOf(const TilePtr& tile) {
    // Null is found at index 0, which is how clearing a cell writes 0.
    const auto index = static_cast<std::size_t>(std::ranges::find(tiles_, tile) - tiles_.begin());
    if (index > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("Too many kinds of tile");
    if (index == tiles_.size()) tiles_.push_back(tile);
    return static_cast<std::uint16_t>(index);
}

std::vector<TilePiece> Tilemap::PiecesIn(const Rect& view) const {
    // Cells just outside the view count too, since their pieces may overhang into it.
    const Cell min = glm::max(glm::floor(view.min - kOverhang), Vec2(bounds_.min));
    const Cell max = glm::min(glm::ceil(view.max + kOverhang), Vec2(bounds_.max));
    std::vector<TilePiece> pieces;
    // Lower rows come later, so that what they overhang is behind them.
    for (int y = max.y - 1; y >= min.y; --y) {
        for (int x = min.x; x < max.x; ++x) {
            const Tile* tile = GetTile({x, y});
            if (!tile) continue;
            const std::size_t first = pieces.size();
            tile->Pieces(*this, {x, y}, pieces);
            for (std::size_t i = first; i < pieces.size(); ++i) pieces[i].offset += Vec2(x, y) + 0.5f;
        }
    }
    // Must be stable, to keep the row order within a layer.
    std::ranges::stable_sort(pieces, {}, &TilePiece::layer);
    return pieces;
}
