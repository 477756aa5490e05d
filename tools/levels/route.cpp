/*
 * Searches the level graph for a walk from the start to the goal that can take every pickup, and
 * turns it into the legs of a route. Each step extends the kept walks by one edge, sorts the
 * results by the worth of what they have taken and keeps the best that are new. Planning and
 * following share this search; following only adds a filter on the letters of the dashes.
 */
#include "levels/route.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_set>

#include "levels/solution.h"

namespace {

using Edge = LevelGraph::Edge;

/// The walks kept after each step of the search.
constexpr size_t kBeamWidth = 400;
// Counts edges, not dashes, so rides use up steps as well.
constexpr int kMaxSteps = 600;

// The walks form a tree through `before`, so a longer walk shares its beginning with others. Only
// the root has no edge.
struct Walk {
    const Walk* before = nullptr;
    const Edge* edge = nullptr;
    size_t node = LevelGraph::kStart;
    size_t dashes = 0;
    PickupSet taken;
    long worth = 0;
};

/// A pickup is worth more the farther it lies from the goal, so that walks do not leave one behind.
std::vector<long> WorthOfPickups(const Board& board, const LevelGraph& graph) {
    std::vector<long> worth(board.pickups.size());
    for (size_t i = 0; i < board.pickups.size(); ++i) {
        long nearest = LevelGraph::kNever;
        for (const LevelGraph::Node& node : graph.nodes) {
            for (const Edge& edge : node.edges) {
                if (edge.IsPlay() && edge.takes[i])
                    nearest = std::min<long>(nearest, graph.nodes[edge.to].toGoal);
            }
        }
        // Squared, so that one far pickup outweighs several near ones: at distance 4 it is worth
        // 25, at distance 1 only 4. The added 1 keeps a pickup taken on an edge into a node at
        // distance 0 from being worth nothing.
        worth[i] = nearest == LevelGraph::kNever ? 0 : (nearest + 1) * (nearest + 1);
    }
    return worth;
}

Route RouteOf(const Board& board, const LevelGraph& graph, const Walk& whole) {
    std::deque<const Walk*> steps;
    // Stops at the root, which has no edge, so each step in the list has a walk before it.
    for (const Walk* walk = &whole; walk->edge; walk = walk->before) steps.push_front(walk);

    Route route;
    std::vector<Cell> takes;
    for (const Walk* step : steps) {
        for (size_t i = 0; i < board.pickups.size(); ++i) {
            if (step->taken[i] && !step->before->taken[i]) takes.push_back(board.pickups[i]);
        }
        // An edge without a dash makes no leg of its own, and its pickups stay in `takes` for the
        // next leg. The last step is kept even so, as the ride into the goal.
        if (step->edge->Dashes() == 0 && step != &whole) continue;
        const LevelGraph::Node& end = graph.nodes[step->node];
        route.push_back({step->edge->dir, end.cell, end.isRiding, std::exchange(takes, {})});
    }
    return route;
}

/// A beam search over the walks that can still take everything. Unless `letters` is empty, it names the
/// dashes.
class RouteSearch {
public:
    RouteSearch(const Board& board, const LevelGraph& graph, std::string_view letters)
        : board_(board), graph_(graph), letters_(letters), worth_(WorthOfPickups(board, graph)) {}

    Route Run() {
        // The walks live in a deque because growing it at the end leaves the addresses of its
        // elements valid, and `before` and the beam point to them.
        std::vector<const Walk*> beam{&walks_.emplace_back()};
        for (int step = 0; step < kMaxSteps && !beam.empty(); ++step) {
            std::vector<Walk> longer;
            for (const Walk* walk : beam) Extend(*walk, longer);
            std::ranges::stable_sort(longer, std::greater{}, &Walk::worth);
            beam.clear();
            for (const Walk& walk : longer) {
                if (walk.node == LevelGraph::kGoal) return RouteOf(board_, graph_, walk);
                // The width is tested first, so a walk that finds no room is not marked as seen.
                if (beam.size() < kBeamWidth && IsNew(walk)) beam.push_back(&walks_.emplace_back(walk));
            }
        }
        return {};
    }

private:
    void Extend(const Walk& walk, std::vector<Walk>& longer) const {
        for (const Edge& edge : graph_.nodes[walk.node].edges) {
            const LevelGraph::Node& to = graph_.nodes[edge.to];
            if (!edge.IsPlay() || to.toGoal == LevelGraph::kNever || !IsAllowed(walk, edge)) continue;
            const PickupSet taken = walk.taken | edge.takes;
            // Drops a walk once something it has not taken no longer lies ahead.
            if ((taken | to.ahead) != graph_.allPickups) continue;
            // Only new pickups add worth: with 0011 taken and an edge that takes 0110, the union
            // is 0111 and the difference 0100.
            longer.push_back({&walk, &edge, edge.to, walk.dashes + edge.Dashes(), taken,
                              walk.worth + WorthOf(taken ^ walk.taken)});
        }
    }

    bool IsAllowed(const Walk& walk, const Edge& edge) const {
        if (letters_.empty() || edge.Dashes() == 0) return true;
        // The dashes made so far are the index of the next letter: after two dashes of "URD", only
        // D is allowed.
        return walk.dashes < letters_.size() && letters_[walk.dashes] == LetterOf(edge.dir);
    }

    long WorthOf(const PickupSet& pickups) const {
        long sum = 0;
        for (size_t i = 0, left = pickups.count(); left > 0; ++i) {
            if (!pickups[i]) continue;
            sum += worth_[i];
            --left;
        }
        return sum;
    }

    bool IsNew(const Walk& walk) {
        // When letters are given, the same node and pickups at another letter have other ways on,
        // so the dash count is part of the key.
        return seen_[{walk.node, letters_.empty() ? 0 : walk.dashes}].insert(walk.taken).second;
    }

    const Board& board_;
    const LevelGraph& graph_;
    const std::string_view letters_;
    const std::vector<long> worth_;
    std::deque<Walk> walks_;
    std::map<std::pair<size_t, size_t>, std::unordered_set<PickupSet>> seen_;
};

}  // namespace

Route PlanRoute(const Board& board, const LevelGraph& graph) {
    return RouteSearch(board, graph, "").Run();
}

Route FollowRoute(const Board& board, const LevelGraph& graph, std::string_view letters) {
    // The search takes empty letters to mean any dashes, so they are answered here.
    return letters.empty() ? Route{} : RouteSearch(board, graph, letters).Run();
}

std::string LettersOf(const Route& route) {
    std::string letters;
    for (const Leg& leg : route) {
        if (leg.dir != Direction::kNone) letters += LetterOf(leg.dir);
    }
    return letters;
}
