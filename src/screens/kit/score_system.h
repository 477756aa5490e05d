#pragma once

#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"

/// Keeps the best of each of a round's figures, and totals that follow every change, downward ones too.
class ScoreSystem : public Singleton<ScoreSystem> {
public:
    IntStateProperty Score{"score.curr"};
    IntStateProperty Score_Best{"score.best"};
    IntStateProperty Score_Total{"score.total"};
    BoolStateProperty Score_RecordBroken{"score.record"};

    IntStateProperty CubesMerged{"score.cubes_merged.curr"};
    IntStateProperty CubesMerged_Best{"score.cubes_merged.best"};
    IntStateProperty CubesMerged_Total{"score.cubes_merged.total"};
    BoolStateProperty CubesMerged_RecordBroken{"score.cubes_merged.record"};

    IntStateProperty HighestCube{"score.highest_cube.curr"};
    IntStateProperty HighestCube_Best{"score.highest_cube.best"};
    BoolStateProperty HighestCube_RecordBroken{"score.highest_cube.record"};

    FloatStateProperty TimePlayed{"score.time_played.curr"};
    FloatStateProperty TimePlayed_Best{"score.time_played.best"};
    FloatStateProperty TimePlayed_Total{"score.time_played.total"};
    BoolStateProperty TimePlayed_RecordBroken{"score.time_played.record"};

    /// Starts a round: the current figures go to 0 and no record is broken.
    void Reset();
    void ResetRecordsBroken();

    void Start() override;
};
