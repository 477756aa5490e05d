/*
 * Turns the total of stars into a rank by spending points on one rank after another. CheckRankedUp
 * sets the rank and its base points together, and ProgressAt needs both to match.
 */
#include "screens/kit/rank_up_system.h"

#include <algorithm>

#include "foundation/diagnostics/debug_x.h"
#include "screens/meta/stars_system.h"
#include "services/analytics/vantrel_analytics.h"

void RankUpSystem::SingletonAwake() {
    if (std::ranges::count(Items, 0, &RankItemSO::Points) > 0) {
        DebugX::LogError("a rank items has zero points");
    }
    StarsSystem::AfterAwake(*this, [this] {
        IncrementalSync();
        CheckRankedUp(false, false);
    });
}

int RankUpSystem::TotalRankPoints() const {
    return StarsSystem::Instance().TotalStarsCollected();
}

bool RankUpSystem::CheckRankedUp(bool incremental, bool fireEvents) {
    int points = TotalRankPoints();
    if (incremental && totalRankPointsIncremental_ < points) points = ++totalRankPointsIncremental_;

    const int previousRank = RankIndex;
    RankIndex = 0;
    currRankBasePoints_ = 0;
    // With ranks of 10, 20 and 30 points, 25 stars pass the first and stop in the second with a
    // base of 10, so progress is 15 / 20 = 0.75. The last rank is never passed.
    while (RankIndex < std::ssize(Items) - 1 && points >= currRankBasePoints_ + RankItemSo().Points) {
        currRankBasePoints_ += RankItemSo().Points;
        ++RankIndex;
    }

    const bool changed = RankIndex != previousRank;
    if (changed && fireEvents) VantrelAnalytics::RankUp(RankItemSo().Name, RankIndex);
    return changed;
}

float RankUpSystem::ProgressAt(int points) const {
    const int needed = RankItemSo().Points;
    return needed == 0 ? 1 : static_cast<float>(points - currRankBasePoints_) / static_cast<float>(needed);
}
