/*
 * Keeps records and totals in step with a round's current figures through change handlers. Start
 * links them, so a figure set before that reaches neither its best nor its total.
 */
#include "screens/kit/score_system.h"

namespace {

template <class T>
void LinkBest(const Object& owner, StatePropertyBaseOf<T>& current, StatePropertyBaseOf<T>& best,
              BoolStateProperty& recordBroken) {
    current.OnChange.Subscribe(owner, [&best, &recordBroken](T, T value) {
        // Equalling the best is not a record.
        if (value <= best.Value()) return;
        best.SetValue(value);
        recordBroken.SetValue(true);
    });
}

template <class T>
void LinkTotal(const Object& owner, StatePropertyBaseOf<T>& current, StatePropertyBaseOf<T>& total) {
    // Until it has been read, a property reports 0 as its previous value in place of the stored one.
    current.Value();
    // Adding the difference keeps repeated updates from counting twice: a change from 10 to 25
    // adds 15, and one from 25 to 0 takes 25 off.
    current.OnChange.Subscribe(
        owner, [&total](T previous, T value) { total.SetValue(total.Value() + (value - previous)); });
}

}  // namespace

void ScoreSystem::Start() {
    LinkBest(*this, Score, Score_Best, Score_RecordBroken);
    LinkBest(*this, CubesMerged, CubesMerged_Best, CubesMerged_RecordBroken);
    LinkBest(*this, HighestCube, HighestCube_Best, HighestCube_RecordBroken);
    LinkBest(*this, TimePlayed, TimePlayed_Best, TimePlayed_RecordBroken);
    LinkTotal(*this, Score, Score_Total);
    LinkTotal(*this, CubesMerged, CubesMerged_Total);
    LinkTotal(*this, TimePlayed, TimePlayed_Total);
}

void ScoreSystem::Reset() {
    Score.SetValue(0);
    HighestCube.SetValue(0);
    CubesMerged.SetValue(0);
    TimePlayed.SetValue(0);
    // The flags are cleared last, after the handlers set off by the figures above.
    ResetRecordsBroken();
}

void ScoreSystem::ResetRecordsBroken() {
    Score_RecordBroken.SetValue(false);
    CubesMerged_RecordBroken.SetValue(false);
    HighestCube_RecordBroken.SetValue(false);
    TimePlayed_RecordBroken.SetValue(false);
}
