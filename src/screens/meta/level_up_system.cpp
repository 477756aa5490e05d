/*
 * Turns score into levels, one per call at most, with thresholds that grow further apart.
 */
#include "screens/meta/level_up_system.h"

void LevelUpSystem::SingletonAwake() {
    Singleton::SingletonAwake();
    if (!NextLevelScore.ValueSet()) NextLevelScore.SetValue(SocreBetweenLevelUps);
}

bool LevelUpSystem::AddScore(int score) {
    TotalScore.Add(score);
    const int threshold = NextLevelScore.Value();
    if (threshold >= TotalScore.Value()) return false;
    PrevLevelScore.SetValue(threshold);
    // Uses the level before it rises: from level 1 at 1000, the next threshold is 1000 + 1000 +
    // 500 = 2500.
    NextLevelScore.SetValue(threshold + SocreBetweenLevelUps + ScoreIncements * Level.Value());
    Level.Add(1);
    return true;
}

float LevelUpSystem::GetProgressRatioWithExtraScore(int extra) const {
    const int passed = PrevLevelScore.Value();
    return static_cast<float>(extra + TotalScore.Value() - passed) /
           static_cast<float>(NextLevelScore.Value() - passed);
}
