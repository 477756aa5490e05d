#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/random.h"
#include "levels/level_graph.h"
#include "levels/replay.h"
#include "platform/resources.h"
#include "support/level_test.h"

namespace {

constexpr int kDashes = 120;

using Stretch = std::tuple<Place, Place, Place>;

/// The start, direction and end of every dash between two places on firm ground.
std::set<Stretch> DashesOf(const LevelGraph& graph) {
    std::set<Stretch> dashes;
    for (const LevelGraph::Node& node : graph.nodes) {
        for (const LevelGraph::Edge& edge : node.edges) {
            if (edge.Dashes() > 0) dashes.emplace(node.cell, edge.dir, graph.nodes[edge.to].cell);
        }
    }
    return dashes;
}

class DashRules : public LevelTest, public testing::WithParamInterface<int> {
protected:
    /// One of the ways tried least often from the player's cell, so that the walk gets about.
    Cell PickWay() {
        auto ways = kFourWays;
        std::ranges::shuffle(ways, Random::Generator());
        auto& tries = tries_[Player().currCell()];
        const Cell way = std::ranges::min(ways, {}, [&](Cell dir) { return tries[dir]; });
        ++tries[way];
        return way;
    }

private:
    std::map<Place, std::map<Place, int>> tries_;
};

// The search proves nothing about a place that the game reaches and the search does not.
TEST_P(DashRules, ForeseeEveryDashOfARandomWalkWithRevives) {
    StartWithoutWindows();
    RunFrames(5);
    const auto levels = ParseLevelsCsv(Resources::LoadText("levels_main").value_or("")).regular;
    const std::set<Stretch> foreseen = DashesOf(LevelGraph(Board(levels.at(GetParam() - 1))));
    Replayer replayer;
    replayer.Enter(GetParam());

    for (int dash = 0; dash < kDashes; ++dash) {
        const Cell from = Player().currCell(), dir = PickWay();
        const bool wasRiding = Player().isPaired();
        Replayer::Press(dir);
        RunFrames();  // the next key is heard only after this one is released
        ASSERT_TRUE(RunUntil([] { return !Player().isMoving(); }));
        const Cell to = Player().currCell();
        if (replayer.HasWon()) {
            replayer.Enter(GetParam());
        } else if (!Player().IsAlive()) {
            TheGame().Revive();
        } else if (to != from && !wasRiding && !Player().isPaired()) {
            EXPECT_TRUE(foreseen.contains({from, dir, to})) << PlaceName(from) << " to " << PlaceName(to);
        }
    }
}

// Levels that hold, between them, every rule that moves or stops the player.
INSTANTIATE_TEST_SUITE_P(Level, DashRules, testing::Values(8, 14, 21, 24, 27, 28, 34),
                         testing::PrintToStringParamName());

}  // namespace
