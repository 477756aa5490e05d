/*
 * Keeps the star count of the level in play and adds to the total what beats the stored best.
 * `Clear` opens a level, pickups or `ProgressMade` then raise the count, and `SaveLevelStars`
 * settles it. The changes made here go through `SetCurrStars`, which tells the listeners. Settling
 * needs a subclass that stores stars per level, since the storage methods here throw.
 */
#include "screens/meta/stars_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "config/level_map/level_map_manager.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"

namespace {

constexpr char kNoStorage[] = "Storing stars per level is not implemented";

}  // namespace

void StarsSystem::Clear() {
    SetCurrStars(0);
    // With no progress steps, the progress values and `MaxStarsInLevel` stay as they are.
    if (ProgressStepsToStars.empty()) return;
    currProgress_ = 0;
    maxProgress_ = std::ranges::max(ProgressStepsToStars);
    MaxStarsInLevel = static_cast<int>(ProgressStepsToStars.size());
    OnCurrProgressToStarsChanged.Raise(0);
}

void StarsSystem::StarCollected() {
    SetCurrStars(CurrStarsCollectedInLevel + 1);
    OnStarCollected.Raise();
}

void StarsSystem::StarLost() {
    SetCurrStars(CurrStarsCollectedInLevel - 1);
}

void StarsSystem::SetCurrStars(int stars) {
    CurrStarsCollectedInLevel = stars;
    OnCurrStarsInLevelChanged.Raise(stars);
}

void StarsSystem::ProgressMade(float progress) {
    DebugX::Log(
        fmt::format("Stars progress from ${} plus ${} towards ${}", currProgress_, progress, maxProgress_));
    currProgress_ += progress;
    OnCurrProgressToStarsChanged.Raise(currProgress_);
    // The stars held so far index the next step. With steps 10, 20 and 30, a jump from 0 to 25
    // earns the first star, and the second comes with the next call, even if that adds 0.
    const auto nextStep = static_cast<size_t>(CurrStarsCollectedInLevel);
    if (nextStep < ProgressStepsToStars.size() && currProgress_ >= ProgressStepsToStars[nextStep]) {
        StarCollected();
    }
}

void StarsSystem::SaveLevelStars() {
    const int level = InfraState::Instance().ActiveLevelSetLevelNum.Value();
    const LevelSetID levelSet = LevelMapManager::Instance->ActiveLevelSetID();
    // A best of 1 and a count of 3 give 2 new stars; a worse run gives a negative number and
    // changes neither the total nor the best.
    CurrNewStarsInLevel = CurrStarsCollectedInLevel - GetLevelStars(level, levelSet);
    if (CurrNewStarsInLevel <= 0) return;
    GrantBonusStars(CurrNewStarsInLevel);
    SetLevelStars(level, levelSet, CurrStarsCollectedInLevel);
}

void StarsSystem::GrantBonusStars(int stars) {
    totalStarsCollected_.Add(stars);
    OnTotalStarsCollectedChanged.Raise(TotalStarsCollected());
}

int StarsSystem::GetLevelStars(int /*level*/, const LevelSetID& /*levelSet*/) {
    throw std::logic_error(kNoStorage);
}

void StarsSystem::SetLevelStars(int /*level*/, const LevelSetID& /*levelSet*/, int /*stars*/) {
    throw std::logic_error(kNoStorage);
}
