#pragma once

#include <vector>

#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"

struct LevelSetID;

/// Counts the stars of the level in play, picked up or earned by progress.
class StarsSystem : public Singleton<StarsSystem> {
public:
    /// The progress at which each star is earned; empty where stars are picked up.
    std::vector<float> ProgressStepsToStars;
    /// The number of progress steps.
    int MaxStarsInLevel = 0;
    int CurrStarsCollectedInLevel = 0;
    /// The stars beyond the level's stored best, as of `SaveLevelStars`.
    int CurrNewStarsInLevel = 0;

    Event<int> OnCurrStarsInLevelChanged;
    Event<> OnStarCollected;
    Event<float> OnCurrProgressToStarsChanged;
    Event<int> OnTotalStarsCollectedChanged;

    float CurrProgressToStars() const { return currProgress_; }
    float MaxProgressToStars() const { return maxProgress_; }
    int TotalStarsCollected() const { return totalStarsCollected_.Value(); }

    /// Starts a level.
    void Clear();
    void StarCollected();
    void StarLost();
    /// Earns one star at most.
    void ProgressMade(float progress);
    /// Stores a new best for the active level and adds the gain to the total.
    void SaveLevelStars();
    void GrantBonusStars(int stars);

    /// For a subclass that stores stars per level; both throw here.
    virtual int GetLevelStars(int level, const LevelSetID& levelSet);
    virtual void SetLevelStars(int level, const LevelSetID& levelSet, int stars);

private:
    void SetCurrStars(int stars);

    float currProgress_ = 0;
    float maxProgress_ = 0;
    /// Nothing counts into it; it holds its preference key.
    IntStateProperty cumStars_{"stars.cumulative"};
    IntStateProperty totalStarsCollected_{"total_stars_collected2"};
};
