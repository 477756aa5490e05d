/*
 * Builds the walls of a level from its floor marks, in passes that spread over frames and end with
 * the level. If inside and outside are to differ, a flood from the edges first marks the outside;
 * the walls written around the floor then take their kind from those marks, the marks are cleared
 * and the enclosed space is filled. Last, the floor marks move to their own map. The passes pass
 * results on only through the tiles, so their order matters.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/tilemap/tilemap.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/theme_so.h"

namespace {

constexpr int kWorkPerFrameMs = 16;
// Cells that the outside flood marks between two calls of `YieldEveryMs`.
constexpr int kCellsPerClockLook = 10;
/// Empty cells that let the outside flood run around the maze.
constexpr int kOutsideMargin = 2;
constexpr int kWallUnderMargin = 15;
constexpr Cell kSides[] = {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight};

/// Makes room for the flood. The sheet's own empty columns serve as the margin on the left.
void EnlargeBounds(Tilemap& tilemap) {
    // Bounds from (1, 0) to (10, 8) become (0, -2) to (12, 10).
    CellBounds bounds = tilemap.Bounds();
    bounds.min = {std::min(bounds.min.x, 0), bounds.min.y - kOutsideMargin};
    bounds.max += kOutsideMargin;
    tilemap.SetBounds(bounds);
}

// Upper bounds are exclusive, hence the `- 1`. Corners are listed twice: 3 by 3 cells give 12
// entries for 8 cells. The caller skips a seed that already holds a tile, so repeats do no harm.
std::vector<Cell> EdgeCells(const CellBounds& bounds) {
    std::vector<Cell> cells;
    for (int x = bounds.min.x; x < bounds.max.x; ++x) {
        cells.insert(cells.end(), {{x, bounds.min.y}, {x, bounds.max.y - 1}});
    }
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        cells.insert(cells.end(), {{bounds.min.x, y}, {bounds.max.x - 1, y}});
    }
    return cells;
}

/// Whether the cell is a one-cell opening between two parts of the maze.
bool IsGap(const Tilemap& tilemap, Cell cell) {
    // Outside marks do not count as maze, or the flood would take its own trail for a wall and
    // stop.
    const auto isMaze = [&](Cell side) {
        const Tile* tile = tilemap.GetTile(cell + side);
        return tile && !TilesManager::IsExternalTempTile(tile);
    };
    return (isMaze(Direction::kUp) && isMaze(Direction::kDown)) ||
           (isMaze(Direction::kLeft) && isMaze(Direction::kRight));
}

}  // namespace

void TilesManager::IterateTilemap(const Tilemap& tilemap, const CellAction& action) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the action may widen the map's own
    const CellBounds bounds = tilemap.Bounds();
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        // Each tile is read just before its action, so a later cell shows what earlier actions
        // wrote.
        for (int x = bounds.min.x; x < bounds.max.x; ++x) action({x, y}, tilemap.GetTile({x, y}));
    }
}

// The action is taken by value because it must live in the coroutine across its waits; a reference
// to the caller's lambda would dangle. `yieldEveryN` is a divisor and must not be 0.
Task<> TilesManager::IterateTilemapAsync(Ref<Tilemap> tilemap, CellAction action, int yieldEveryN) {
    co_await EndWith(level_);
    const CellBounds bounds = tilemap->Bounds();
    int visited = 0;
    for (int y = bounds.min.y; y < bounds.max.y; ++y) {
        for (int x = bounds.min.x; x < bounds.max.x; ++x) {
            action({x, y}, tilemap->GetTile({x, y}));
            if (++visited % yieldEveryN == 0) co_await AsyncUtils::YieldEveryMs(kWorkPerFrameMs);
        }
    }
}

Task<> TilesManager::AddWallsBasedOnFloor(Ref<Tilemap> tilemap) {
    const bool tellInsideFromOutside = V::Conf().auto_build_internal_walls;
    if (tellInsideFromOutside) EnlargeBounds(*tilemap);
    // Walls written beyond these bounds widen the map's own.
    const CellBounds enlarged = tilemap->Bounds();
    if (tellInsideFromOutside) co_await MarkExternalTiles(tilemap);
    // Needs the outside marks still in place, since `AddWallTile` tells the two kinds of wall
    // apart by them.
    co_await SurroundFloor(tilemap);
    if (tellInsideFromOutside) {
        co_await ClearExternalTiles(tilemap);
        co_await FillInternalWalls(tilemap, enlarged);
    }
    // The floor marks must stay until the fill is over: it writes into empty cells, so a corridor
    // emptied earlier would be walled up.
    co_await MoveFloorTilesToFloorTilemap();
    if (theme().WallUnder && theme().WallUnderEverywhere) AddWallUnderEverywhere();
}

Task<> TilesManager::MarkExternalTiles(Ref<Tilemap> tilemap) {
    for (const Cell& seed : EdgeCells(tilemap->Bounds())) {
        // An edge cell reached by an earlier seed's flood already holds a mark and is skipped.
        if (!tilemap->GetTile(seed)) co_await MarkExternalTilesHelper(tilemap, seed);
    }
}

Task<> TilesManager::MarkExternalTilesHelper(Ref<Tilemap> tilemap, Cell seed) {
    co_await EndWith(level_);
    const CellBounds bounds = tilemap->Bounds();
    // An explicit stack replaces recursion, so a large outside area cannot exhaust the call stack.
    std::vector<Cell> pending{seed};
    for (int marked = 0; !pending.empty();) {
        const Cell cell = pending.back();
        pending.pop_back();
        // A cell can be pushed by several neighbours; the test on taking it out drops the repeats
        // and ends the flood.
        if (!bounds.Contains(cell) || tilemap->GetTile(cell)) continue;
        SetTileAsExternalTemp(*tilemap, cell);
        // A gap is marked but not passed. With floor at (5, 6) and (5, 4), the empty cell (5, 5)
        // gets its mark, and the flood does not go on from there into the space behind.
        if (!IsGap(*tilemap, cell)) {
            for (const Cell& side : kSides) pending.push_back(cell + side);
        }
        if (++marked % kCellsPerClockLook == 0) co_await AsyncUtils::YieldEveryMs(kWorkPerFrameMs);
    }
}

Task<> TilesManager::SurroundFloor(Ref<Tilemap> tilemap) {
    // Starting from the opposite extremes lets the first floor cell set all four values. A single
    // floor cell at (3, 4) gives 3 and 4 as both minimum and maximum, and walls from (2, 3) to (4,
    // 5) around it.
    MinCellX = MinCellY = std::numeric_limits<int>::max();
    MaxCellX = MaxCellY = std::numeric_limits<int>::min();
    return IterateTilemapAsync(tilemap, [this, tilemap](Cell cell, const Tile* tile) {
        if (!IsFloor(tile)) return;
        MinCellX = std::min(MinCellX, cell.x);
        MinCellY = std::min(MinCellY, cell.y);
        MaxCellX = std::max(MaxCellX, cell.x);
        MaxCellY = std::max(MaxCellY, cell.y);
        Tilemap& walls = *tilemap;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) AddWallTile(walls, cell + Cell{dx, dy});
        }
    });
}

// Fills only empty or marked cells, so floor, pickups and earlier walls stay. With inside and
// outside told apart, a cell still empty here was not reached by the flood and becomes an internal
// wall.
void TilesManager::AddWallTile(Tilemap& tilemap, Cell cell) const {
    const Tile* tile = tilemap.GetTile(cell);
    if (!tile) {
        SetTileAsWall(tilemap, cell, V::Conf().auto_build_internal_walls);
    } else if (IsExternalTempTile(tile)) {
        SetTileAsWall(tilemap, cell, false);
    }
}

Task<> TilesManager::ClearExternalTiles(Ref<Tilemap> tilemap) {
    return IterateTilemapAsync(tilemap, [this, tilemap](Cell cell, const Tile* tile) {
        if (IsExternalTempTile(tile)) Remove(*tilemap, cell);
    });
}

Task<> TilesManager::FillInternalWalls(Ref<Tilemap> tilemap, CellBounds bounds) {
    return IterateTilemapAsync(tilemap, [this, tilemap, bounds](Cell cell, const Tile* tile) {
        // Walls filled in ahead of the walk are visited too, but by then their neighbours are
        // taken and the helper ends at once.
        if (IsWallInternal(tile)) FillInternalWallsHelper(*tilemap, cell, bounds);
    });
}

void TilesManager::FillInternalWallsHelper(Tilemap& tilemap, Cell innerWall, const CellBounds& bounds) const {
    for (std::vector<Cell> pending{innerWall}; !pending.empty();) {
        const Cell wall = pending.back();
        pending.pop_back();
        for (const Cell& side : kSides) {
            const Cell cell = wall + side;
            // The bounds keep the fill finite, because the map gives no tile for the empty cells
            // beyond them either.
            if (!bounds.Contains(cell) || tilemap.GetTile(cell)) continue;
            // Written before it is pushed, so no cell enters the stack twice.
            SetTileAsWall(tilemap, cell, true);
            pending.push_back(cell);
        }
    }
}

Task<> TilesManager::MoveFloorTilesToFloorTilemap() {
    return IterateTilemapAsync(CurrWallsTilemap, [this](Cell cell, const Tile* tile) {
        if (!IsFloor(tile)) return;
        Remove(*CurrWallsTilemap, cell);
        SetTileAsFloor(*CurrFloorTilemap, cell);
    });
}

void TilesManager::AddWallUnderEverywhere() const {
    const TilePtr& wallUnder = theme().WallUnder;
    // Copied, since writing outside the map may widen its bounds during the loops. Bounds from 0
    // to 10 cover -15 to 25, both included.
    const CellBounds bounds = CurrSubWallsTilemap->Bounds();
    for (int y = bounds.min.y - kWallUnderMargin; y <= bounds.max.y + kWallUnderMargin; ++y) {
        for (int x = bounds.min.x - kWallUnderMargin; x <= bounds.max.x + kWallUnderMargin; ++x) {
            // Reads the floor map, so the floor must have been moved there before.
            if (!CurrFloorTilemap->GetTile({x, y})) CurrSubWallsTilemap->SetTile({x, y}, wallUnder);
        }
    }
}
