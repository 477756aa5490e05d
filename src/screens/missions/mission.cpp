/*
 * Tracks one mission's count towards its target and derives the mission that follows it. `Init` or
 * `ReadJson` must run before `GetNextMission`, because they fill in the ladder that it climbs. The
 * follow-up has a target and a reward, but no ladder until it goes through `Init` in turn.
 */
#include "screens/missions/mission.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "foundation/storage/json_optional.h"
#include "gameplay/themes/theme_utils.h"

namespace {

// Null both for the last entry and for one that is not in the ladder.
std::optional<int> EntryAfter(const std::vector<int>& ladder, int entry) {
    const auto found = std::ranges::find(ladder, entry);
    if (ladder.end() - found < 2) return std::nullopt;
    return *std::next(found);
}

}  // namespace

void Mission::Init() {
    nextTargets_ = GetNextTargets();
    if (Reward == 0) Reward = ThemeUtils::GetEconomyCoinsAmount(rewards_.front());
    // A follow-up arrives with its target set and keeps it.
    if (Target != 0) return;
    if (!nextTargets_) {
        Target = 1;
    } else if (!nextTargets_->empty()) {
        Target = nextTargets_->front();
    }
}

void Mission::SetProgress(int progress) {
    if (Completed()) return;
    progress_ = std::min(progress, Target);
    OnProgress.Raise();
    if (Completed()) OnComplete.Raise(*this);
}

float Mission::Value() const {
    // The completed case also keeps a target of 0 out of the division.
    return Completed() ? 1 : static_cast<float>(progress_) / static_cast<float>(Target);
}

// With the default rewards, 25 is followed by 50; the last reward, or one not in the list, is
// followed by the last entry.
MissionPtr Mission::GetNextMission() const {
    const std::optional<int> target = nextTargets_ ? EntryAfter(*nextTargets_, Target) : std::nullopt;
    if (!target) return nullptr;
    const int reward =
        ThemeUtils::GetEconomyCoinsAmount(EntryAfter(rewards_, Reward).value_or(rewards_.back()));
    if (reward < 0) return nullptr;

    MissionPtr next = CreateSameKind();
    next->Target = *target;
    next->Reward = reward;
    return next;
}

Json Mission::ToJson() const {
    return {{"Kind", Kind()},         {"Target", Target},     {"Reward", Reward},
            {"_progress", progress_}, {"_rewards", rewards_}, {"_nextTargets", OrNull(nextTargets_)}};
}

void Mission::ReadJson(const Json& json) {
    json.at("Target").get_to(Target);
    json.at("Reward").get_to(Reward);
    json.at("_progress").get_to(progress_);
    json.at("_rewards").get_to(rewards_);
    nextTargets_ = OptionalMember<std::vector<int>>(json, "_nextTargets");
    if (progress_ < 0 || progress_ > Target) throw std::runtime_error("A mission's progress is out of range");
    // `Init` takes the first entry and `GetNextMission` falls back on the last, so there must be
    // one.
    if (rewards_.empty()) throw std::runtime_error("A mission has no rewards");
}
