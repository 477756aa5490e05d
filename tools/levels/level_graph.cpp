/*
 * Builds the graph by expanding situations until no new one turns up, then spreads distances and
 * pickups along its edges. Nodes are numbered as they are found, after the two fixed ones for the
 * goal and the endless dash. Mishaps are stored as edges, but `Relax` passes over them.
 */
#include "levels/level_graph.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

namespace {

constexpr size_t kMaxNodes = 200'000;

PickupSet PickupsOn(const Board& board, const std::vector<Cell>& path) {
    PickupSet pickups;
    for (const Cell& cell : path) {
        const auto found = std::ranges::find(board.pickups, cell);
        if (found != board.pickups.end()) pickups.set(found - board.pickups.begin());
    }
    return pickups;
}

std::vector<LevelGraph::Node> Explore(const Board& board) {
    std::vector<LevelGraph::Node> nodes(LevelGraph::kStart, {.cell = board.layout.GoalCell});
    std::map<Situation, size_t> known;
    // Starts with null pointers for the two fixed nodes, so that both vectors share their indices.
    // The loop below begins at `kStart` and does not read them.
    std::vector<const Situation*> situations(LevelGraph::kStart);
    const auto nodeOf = [&](const Situation& situation) {
        const auto [entry, isNew] = known.try_emplace(situation, nodes.size());
        if (isNew) {
            nodes.push_back({.cell = situation.at.ToCell(), .isRiding = situation.ride.has_value()});
            // The address of a map's key stays valid while the map grows.
            situations.push_back(&entry->first);
        }
        return entry->second;
    };

    // Nodes found in the body lengthen the loop, which makes `nodes` its own queue.
    for (size_t from = nodeOf(StartOf(board)); from < nodes.size(); ++from) {
        if (nodes.size() > kMaxNodes) throw std::runtime_error("the level has too many situations to search");
        for (const Passage& passage : PassagesFrom(board, *situations[from])) {
            size_t to = passage.end == Passage::End::Goal ? LevelGraph::kGoal : LevelGraph::kEndless;
            if (passage.end == Passage::End::Rest) to = nodeOf(passage.to);
            nodes[from].edges.push_back({passage.kind, passage.dir, to, PickupsOn(board, passage.path)});
        }
    }
    return nodes;
}

/// Offers every playable edge to `improve(from, edge, to)`, again and again until it changes nothing.
template <class Order, class Improve>
void Relax(std::vector<LevelGraph::Node>& nodes, Order order, Improve improve) {
    // Comes to an end because distances only fall, never below 0, and pickup sets only grow. The
    // order affects just the number of rounds.
    for (bool changed = true; std::exchange(changed, false);) {
        for (LevelGraph::Node& from : nodes | order) {
            for (const LevelGraph::Edge& edge : from.edges) {
                if (edge.IsPlay() && improve(from, edge, nodes[edge.to])) changed = true;
            }
        }
    }
}

bool Shorten(int& distance, int known, const LevelGraph::Edge& edge) {
    // `kNever` is tested first, since adding to it would overflow. From 3, a dash offers 4 and a
    // wait 3; an equal offer is no gain.
    if (known == LevelGraph::kNever || known + edge.Dashes() >= distance) return false;
    distance = known + edge.Dashes();
    return true;
}

}  // namespace

LevelGraph::LevelGraph(const Board& board) {
    if (board.pickups.size() > allPickups.size()) {
        throw std::runtime_error(fmt::format("the level has more than {} dots and stars", allPickups.size()));
    }
    allPickups = PickupsOn(board, board.pickups);
    nodes = Explore(board);
    nodes[kStart].fromStart = nodes[kGoal].toGoal = 0;

    Relax(nodes, std::views::all,
          [](Node& from, const Edge& edge, Node& to) { return Shorten(to.fromStart, from.fromStart, edge); });
    Relax(nodes, std::views::reverse,
          [](Node& from, const Edge& edge, Node& to) { return Shorten(from.toGoal, to.toGoal, edge); });
    Relax(nodes, std::views::reverse, [](Node& from, const Edge& edge, Node& to) {
        // Needs the finished `toGoal` of the pass before: pickups on a branch that cannot reach
        // the goal do not count.
        if (to.toGoal == kNever) return false;
        const PickupSet before = from.ahead;
        from.ahead |= edge.takes | to.ahead;
        return from.ahead != before;
    });
}
