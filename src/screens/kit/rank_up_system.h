#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/bootstrap/singleton.h"

struct RankItemSO {
    std::string Name;
    Sprite Image;
    /// What it takes to get through this rank.
    int Points = 0;
};

/// Ranks the player by the stars collected in all.
class RankUpSystem : public Singleton<RankUpSystem> {
public:
    /// Set in the scene, from the lowest rank up.
    std::vector<RankItemSO> Items;
    int RankIndex = 0;

    const RankItemSO& RankItemSo() const { return Items.at(RankIndex); }
    bool IsMaxRankReached() const { return RankIndex == std::ssize(Items) - 1; }
    int TotalRankPoints() const;
    /// The share of the current rank's points that is earned.
    float RankProgress() const { return ProgressAt(TotalRankPoints()); }
    /// The same for the points that incremental checks have counted so far.
    float RankProgressIncremental() const { return ProgressAt(totalRankPointsIncremental_); }

    /// Finds the rank anew and tells whether it changed. An incremental check counts one more point only.
    bool CheckRankedUp(bool incremental = false, bool fireEvents = true);
    /// Counts all the points that incremental checks have not reached yet.
    void IncrementalSync() { totalRankPointsIncremental_ = TotalRankPoints(); }

protected:
    void SingletonAwake() override;

private:
    float ProgressAt(int points) const;

    int currRankBasePoints_ = 0;
    int totalRankPointsIncremental_ = 0;
};
