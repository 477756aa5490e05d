#pragma once

#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"

/// The player level, which rises each time the total score passes a threshold.
class LevelUpSystem : public Singleton<LevelUpSystem> {
public:
    /// The first threshold, and the base distance between two.
    int SocreBetweenLevelUps = 1000;
    /// The extra distance for each level already reached.
    int ScoreIncements = 500;

    IntStateProperty Level{"levelup.level", [] { return 1; }};
    IntStateProperty TotalScore{"levelup.total_score"};
    /// The total that must be exceeded for the next level.
    IntStateProperty NextLevelScore{"levelup.next_level_score"};
    IntStateProperty PrevLevelScore{"levelup.prev_level_score"};

    /// True when the player gained a level, which is one at most.
    bool AddScore(int score);
    /// The way from the last threshold to the next; above 1 after a jump over several.
    float ProgressRatio() const { return GetProgressRatioWithExtraScore(0); }
    float GetProgressRatioWithExtraScore(int extra) const;

protected:
    void SingletonAwake() override;
};
