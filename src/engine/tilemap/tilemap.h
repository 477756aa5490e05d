#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/tilemap/tile.h"

/// A rectangle of cells; `max` is excluded.
struct CellBounds {
    Cell min{0, 0};
    Cell max{0, 0};

    Cell Size() const { return max - min; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Cell cell) const {
        return cell.x >= min.x && cell.x < max.x && cell.y >= min.y && cell.y < max.y;
    }
    bool operator==(const CellBounds&) const = default;
};

/// An endless grid of tiles that draws itself. Cell (x, y) spans x to x + 1 and y to y + 1 of its object.
class Tilemap : public Renderer {
public:
    Color color;

    /// Null for an empty cell. The tile lives at least as long as the map.
    const Tile* GetTile(Cell cell) const { return tiles_[IndexAt(cell)].get(); }
    /// The same, for writing it elsewhere.
    TilePtr GetTilePtr(Cell cell) const { return tiles_[IndexAt(cell)]; }
    bool HasTile(Cell cell) const { return IndexAt(cell) != 0; }
    /// Null clears the cell.
    void SetTile(Cell cell, const TilePtr& tile);

    /// Grows with each tile written and does not shrink when one is cleared.
    const CellBounds& Bounds() const { return bounds_; }
    /// Clears the tiles that lie outside the new bounds.
    void SetBounds(const CellBounds& bounds);

    Vec2 CellCenterWorld(Cell cell) const;
    Cell WorldToCell(Vec2 position) const;

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch, const Rect& view) const override;

private:
    static constexpr int kChunkBits = 4;
    static constexpr int kChunkSide = 1 << kChunkBits;
    /// Indices into `tiles_`, row by row.
    using Chunk = std::array<std::uint16_t, kChunkSide * kChunkSide>;

    static int SlotOf(Cell cell);
    std::uint16_t IndexAt(Cell cell) const;
    std::uint16_t IndexOf(const TilePtr& tile);
    /// Offsets count from the map's origin.
    std::vector<TilePiece> PiecesIn(const Rect& view) const;

    std::unordered_map<Cell, Chunk> chunks_;
    /// Every kind of tile ever written; the first is no tile.
    std::vector<TilePtr> tiles_{nullptr};
    CellBounds bounds_;
};
