/*
 * Turns a level's cell codes into a board that can be searched: open cells, pickups, springs,
 * portals, platforms, ambushes and dangerous cells. The constructor first decodes each cell into
 * the tiles and the layout, then takes out cells that fixed enemies occupy, and only then runs the
 * passes that derive the rest. These passes read the layout and the open cells, so both have to be
 * complete before them.
 */
#include "levels/board.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

namespace {

/// How far above and below its trigger a bomb can fall through the view, in cells.
constexpr int kBombReach = 24;

// A spring goes where one vertical and one horizontal neighbour are both closed, and its value
// points into that corner: closed above and to the left gives up + left. If several corners fit,
// the last one tried wins. Springs with a stated direction are written afterwards and replace
// these.
void AddSprings(Board& board) {
    for (const Cell& cell : board.layout.AutoSprings) {
        for (const Cell& vertical : {Direction::kUp, Direction::kDown}) {
            for (const Cell& horizontal : {Direction::kLeft, Direction::kRight}) {
                if (board.IsOpen(cell + vertical) || board.IsOpen(cell + horizontal)) continue;
                board.springs[cell] = vertical + horizontal;
            }
        }
    }
    for (const auto& [cell, corner] : board.layout.DirSprings) board.springs[cell] = corner;
}

// Links the first two cells of a group in both directions. A portal without a partner is skipped,
// and cells after the second are ignored.
void AddPortals(Board& board) {
    for (const auto& [key, cells] : board.layout.Portals) {
        if (cells.size() < 2) continue;
        board.portals[cells[0]] = cells[1];
        board.portals[cells[1]] = cells[0];
    }
}

void AddPlatforms(Board& board) {
    for (const auto& cells : board.layout.HorizontalMovingPlatformGroups.Groups())
        board.platforms.push_back({cells, Direction::kRight});
    for (const auto& cells : board.layout.VerticalMovingPlatformGroups.Groups())
        board.platforms.push_back({cells, Direction::kUp});
}

/// A one-way blocker shuts before a chaser gets to it.
void SpreadUpToGates(const Board& board, Cell cell, std::unordered_set<Cell>& range) {
    // A flood fill with its own stack instead of recursion, so a large level cannot exhaust the
    // call stack.
    for (std::vector<Cell> edge{cell}; !edge.empty();) {
        cell = edge.back();
        edge.pop_back();
        // The blocker's own cell stays out of the range, and nothing beyond it is reached through
        // it.
        if (!board.IsOpen(cell) || board.ItemAt(cell) == CellTiles::Item::OneWayBlocker) continue;
        // insert reports whether the cell is new; stopping at known cells is what ends the fill on
        // loops.
        if (!range.insert(cell).second) continue;
        for (const Cell& side : kFourWays) edge.push_back(cell + side);
    }
}

void AddAmbushes(Board& board) {
    for (const auto& [key, chaser] : board.layout.ChaserEnemies) {
        if (!chaser.Position) continue;
        board.ambushes.push_back({chaser.Trigger, {}});
        SpreadUpToGates(board, *chaser.Position, board.ambushes.back().range);
    }
    for (const EnemyBomberData& row : board.layout.BombDropEnemies) {
        // Starts from every open cell and drops those more than 24 rows from the trigger. Columns
        // do not matter, so the whole width stays in range.
        board.ambushes.push_back({row.Trigger, board.open});
        std::erase_if(board.ambushes.back().range,
                      [&](Cell cell) { return std::abs(cell.y - row.Trigger.y) > kBombReach; });
    }
}

// Marks cells from the start, itself included, up to the first one that is not open; nothing is
// marked if the start is closed.
void MarkLane(Board& board, Cell from, Cell dir) {
    for (Cell cell = from; board.IsOpen(cell); cell += dir) board.dangerous.insert(cell);
}

template <class Predicate>
void MarkWhere(Board& board, Predicate isInReach) {
    for (const Cell& cell : board.open) {
        if (isInReach(cell)) board.dangerous.insert(cell);
    }
}

void MarkDangers(Board& board) {
    const LevelLayout& layout = board.layout;
    for (const int sign : {-1, 1}) {
        for (const Cell& cell : layout.HorizontalFlyingEnemies) MarkLane(board, cell, {sign, 0});
        for (const Cell& cell : layout.VerticalFlyingEnemies) MarkLane(board, cell, {0, sign});
    }
    // Starts one cell ahead, because the shooter's own cell has been removed from the open cells
    // and would end the lane at once.
    for (const auto& [cell, dir] : layout.ShooterEnemies) MarkLane(board, cell + dir, dir);
    for (const Cell& wall : layout.SpringySpikes) {
        // Marks the four neighbours without asking whether they are open, so the dangerous set can
        // hold closed cells.
        for (const Cell& side : kFourWays) board.dangerous.insert(wall + side);
    }
    for (const Cell& hive : layout.ExpandingEnemies) {
        MarkWhere(board, [&](Cell cell) {
            return std::abs(cell.x - hive.x) <= 1 && std::abs(cell.y - hive.y) <= 1;
        });
    }
    for (const auto& [key, snake] : layout.SnakeEnemies) {
        if (!snake.Position) continue;
        // glm::sign works on each component. With Dir (1, 0) a cell at offset (3, 0) matches and
        // one at (3, 1) does not, so only the row ahead is marked, and walls do not cut it short.
        MarkWhere(board, [&](Cell cell) { return glm::sign(cell - *snake.Position) == snake.Dir; });
    }
}

}  // namespace

Board::Board(const RawLevelData& level) {
    level.ForEachCode([this](std::string_view code, Cell cell) {
        // DecodeCell also fills the layout, so it has to run for cells without a floor too, before
        // the early return.
        const CellTiles wanted = tiles[cell] = DecodeCell(layout, code, cell);
        if (!wanted.floor) return;
        // The first open cell sets both corners; otherwise the initial values would count as part
        // of the area.
        min = open.empty() ? cell : glm::min(min, cell);
        max = open.empty() ? cell : glm::max(max, cell);
        open.insert(cell);
        if (wanted.item == CellTiles::Item::Dot || wanted.item == CellTiles::Item::Star)
            pickups.push_back(cell);
    });
    // Done after the bounds are known, so these cells still count towards min and max, and before
    // the passes below, which treat them as closed.
    for (const DirectedCell& shooter : layout.ShooterEnemies) open.erase(shooter.cell);
    for (const Cell& cell : layout.ExpandingEnemies) open.erase(cell);
    AddSprings(*this);
    AddPortals(*this);
    AddPlatforms(*this);
    AddAmbushes(*this);
    MarkDangers(*this);
}

// A cell outside the level is not deadly.
bool Board::IsDeadly(Cell cell) const {
    const auto found = tiles.find(cell);
    return found != tiles.end() && found->second.wall == CellTiles::Wall::Deadly;
}

CellTiles::Item Board::ItemAt(Cell cell) const {
    const auto found = tiles.find(cell);
    return found == tiles.end() ? CellTiles::Item::None : found->second.item;
}

// Rows count downwards from 1 while y grows upwards: cell (0, 0) is r1c1 and cell (3, -2) is r3c4.
std::string PlaceName(Cell cell) {
    return fmt::format("r{}c{}", 1 - cell.y, cell.x + 1);
}
