/*
 * Gathers a level's faults as lines of text and describes its shortest way. `Search` first checks
 * the codes and the snakes on the board, then builds the graph once for the checks that depend on
 * what can be reached. Those run only if the start has a way to the goal. All of them write into
 * one `LevelFindings`, which `CheckLevel` owns, so what was found before an exception is kept.
 */
#include "levels/level_check.h"

#include <algorithm>
#include <exception>
#include <set>

#include <fmt/format.h>

#include "levels/level_graph.h"
#include "levels/solution.h"

namespace {

using Faults = std::vector<std::string>;
using Node = LevelGraph::Node;

constexpr size_t kStarsPerLevel = 3;

// Adds one line for all the places, ordered by x and then y. A cell shared by many situations is
// named once, and an empty set adds nothing.
void Report(Faults& faults, std::string_view what, const std::set<Place>& places) {
    if (places.empty()) return;
    std::string line = fmt::format("{}:", what);
    for (const Place& place : places) line += " " + PlaceName(place.ToCell());
    faults.push_back(std::move(line));
}

void CheckCodes(const RawLevelData& level, const Board& board, Faults& faults) {
    std::set<Place> unknown, idle;
    int starts = 0, goals = 0;
    level.ForEachCode([&](std::string_view code, Cell cell) {
        starts += code == "p";
        goals += code == "g";
        const CellTiles& tiles = board.tiles.at(cell);
        const bool needsNoTile = code.empty() || code == "A" || code == "=" || code.starts_with("sp");
        // A tile with neither floor nor wall marks a code as unknown, unless it is one of those
        // listed above, which may have neither.
        if (!tiles.floor && tiles.wall == CellTiles::Wall::None && !needsNoTile) unknown.insert(cell);
        if (code.starts_with('O') && !board.springs.contains(cell)) idle.insert(cell);
        if (code.starts_with('T') && !board.portals.contains(cell)) idle.insert(cell);
    });
    Report(faults, "unknown code", unknown);
    Report(faults, "spring without a corner or portal without a partner", idle);
    if (starts != 1 || goals != 1) faults.emplace_back("a level needs one start and one goal");
    if (board.layout.Stars.size() != kStarsPerLevel) faults.emplace_back("a level needs three stars");
}

/// A snake ends in the first wall after those that it crawls through. Without one it would crawl for ever.
void CheckSnakes(const Board& board, Faults& faults) {
    std::set<Place> endless;
    for (const auto& [key, snake] : board.layout.SnakeEnemies) {
        if (!snake.Position) continue;
        int wallsMet = 0;
        const int reach = board.max.x - board.min.y + 1;
        for (int step = 0; step <= reach; ++step) {
            const Cell cell = *snake.Position + step * snake.Dir;
            // Counts only the step from an open cell into one that is not, so a wall two cells
            // thick counts once.
            wallsMet += board.IsOpen(cell) && !board.IsOpen(cell + snake.Dir);
        }
        // Equality is a fault too: with `N` at 1, one wall met is reported and two are enough.
        if (wallsMet <= snake.N) endless.insert(*snake.Position);
    }
    Report(faults, "snake that never meets its last wall", endless);
}

void CheckTraps(const Board& board, const LevelGraph& graph, Faults& faults) {
    std::set<Place> traps, trapsAfterMishap, endless;
    for (size_t i = LevelGraph::kStart; i < graph.nodes.size(); ++i) {
        const Node& node = graph.nodes[i];
        // Comes before the `continue`, so an endless dash is reported even where the goal can be
        // reached or a flood excuses the traps.
        if (std::ranges::count(node.edges, LevelGraph::kEndless, &LevelGraph::Edge::to) > 0)
            endless.insert(node.cell);
        // `toGoal` follows playable edges only, so a place that just a revive could lead out of is
        // a trap as well.
        if (node.toGoal != LevelGraph::kNever || board.layout.FloodEnemyPos) continue;
        (node.fromStart == LevelGraph::kNever ? trapsAfterMishap : traps).insert(node.cell);
    }
    Report(faults, "no way to the goal from", traps);
    Report(faults, "no way to the goal after a revive or a bounce from", trapsAfterMishap);
    Report(faults, "a dash never ends from", endless);
}

void CheckPickups(const Board& board, const LevelGraph& graph, Faults& faults) {
    std::set<Place> missed;
    for (size_t i = 0; i < board.pickups.size(); ++i) {
        // `ahead` joins all the ways to the goal, so this asks whether some way takes the pickup,
        // not whether one way takes them all.
        if (!graph.nodes[LevelGraph::kStart].ahead[i]) missed.insert(board.pickups[i]);
    }
    Report(faults, "dot or star out of reach", missed);
}

bool IsOnShortestWay(const LevelGraph& graph, const Node& from, const LevelGraph::Edge& edge) {
    const int rest = graph.nodes[edge.to].toGoal;
    // The dashes before, on and after the edge must add up to the shortest total, as 2 + 1 + 4 do
    // for a way of 7. `kNever` is ruled out first, because adding to it would overflow.
    return edge.IsPlay() && from.fromStart != LevelGraph::kNever && rest != LevelGraph::kNever &&
           from.fromStart + edge.Dashes() + rest == graph.nodes[LevelGraph::kStart].toGoal;
}

void DescribeShortestWays(const Board& board, const LevelGraph& graph, LevelFindings& findings) {
    PickupSet touched;
    std::map<size_t, std::string> ways{{LevelGraph::kStart, ""}};
    for (std::vector pending{LevelGraph::kStart}; !pending.empty();) {
        const size_t from = pending.back();
        pending.pop_back();
        for (const LevelGraph::Edge& edge : graph.nodes[from].edges) {
            if (!IsOnShortestWay(graph, graph.nodes[from], edge)) continue;
            // Joins the edges of all the shortest ways, not just of the one described, so a star
            // on any of them is not counted as off.
            touched |= edge.takes;
            const std::string way = ways[from] + std::string(edge.Dashes(), LetterOf(edge.dir));
            // Keeps the first way to a node and pushes only new nodes, so circles of waits, which
            // cost no dash, cannot run for ever.
            if (ways.try_emplace(edge.to, way).second) pending.push_back(edge.to);
        }
    }
    findings.shortestWay = ways[LevelGraph::kGoal];
    for (size_t i = 0; i < board.pickups.size(); ++i) {
        findings.starsOffShortestWay +=
            board.ItemAt(board.pickups[i]) == CellTiles::Item::Star && !touched[i];
    }
}

void Search(const RawLevelData& level, LevelFindings& findings) {
    const Board board(level);
    // Both corners belong to the floor: columns 2 to 9 make a width of 8.
    findings.size = board.max - board.min + 1;
    findings.dots = static_cast<int>(board.pickups.size() - board.layout.Stars.size());
    CheckCodes(level, board, findings.faults);
    CheckSnakes(board, findings.faults);

    const LevelGraph graph(board);
    if (graph.nodes[LevelGraph::kStart].toGoal == LevelGraph::kNever) {
        std::set<Place> reached;
        // Includes places that only a revive or a bounce leads to.
        for (size_t i = LevelGraph::kStart; i < graph.nodes.size(); ++i) reached.insert(graph.nodes[i].cell);
        return Report(findings.faults, "the goal is out of reach; the player gets only to", reached);
    }
    CheckTraps(board, graph, findings.faults);
    CheckPickups(board, graph, findings.faults);
    DescribeShortestWays(board, graph, findings);
}

}  // namespace

LevelFindings CheckLevel(const RawLevelData& level) {
    LevelFindings findings;
    try {
        Search(level, findings);
    } catch (const std::runtime_error& error) {
        // A level too large to search becomes a fault like any other. Exceptions of unrelated
        // types pass on to the caller.
        findings.faults.emplace_back(error.what());
    }
    return findings;
}
