/*
 * Runs one loop per counter, which steps it every second and raises RegenEvent when it grows, and
 * one more loop that records when the app was last alive. AddRegenItem uses that record to credit
 * the time away.
 */
#include "screens/meta/base_regen_system.h"

#include <stdexcept>

#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "foundation/time/date_time.h"

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr double kStepSec = 1;

}  // namespace

void BaseRegenSystem::Start() {
    ActiveTracker().Forget();
}

void BaseRegenSystem::AddRegenItem(const std::string& name, float intervalHours, int maxValue,
                                   bool offlineRegen, int initialValue) {
    // Half an hour becomes 1800 seconds.
    const auto item =
        std::make_shared<RegenItem>(name, intervalHours * kSecondsPerHour, maxValue, initialValue);
    // Dropping the old counter expires the weak pointer of its loop, which then ends.
    items_[name] = item;
    item->LastUpdateTime.SetValue(static_cast<float>(Time::Realtime()));
    if (offlineRegen) CatchUpOfflineTime(*item);
    Regen(item).Forget();
}

RegenItem& BaseRegenSystem::Get(const std::string& name) {
    const auto entry = items_.find(name);
    if (entry == items_.end()) throw std::out_of_range("There is no regenerating counter '" + name + "'");
    return *entry->second;
}

void BaseRegenSystem::CatchUpOfflineTime(RegenItem& item) {
    // On a first run there is no record to count from.
    if (!lastActiveTime_.ValueSet()) return;
    const auto closedSec = static_cast<float>(DateTime::Now().SecondsSince(lastActiveTime_.Value()));
    if (item.TimeElapsed(closedSec)) RegenEvent.Raise(item);
}

Task<> BaseRegenSystem::Regen(std::weak_ptr<RegenItem> counter) {
    while (!counter.expired()) {
        // Held for the step alone: a listener may replace the counter, which then ends this routine.
        if (const auto item = counter.lock(); item->TimeElapsed()) RegenEvent.Raise(*item);
        co_await DelayUnscaled(kStepSec);
    }
}

Task<> BaseRegenSystem::ActiveTracker() {
    for (;;) {
        // Waiting before the first write leaves the last run's record readable for counters
        // registered meanwhile.
        co_await DelayUnscaled(kStepSec);
        lastActiveTime_.SetValue(DateTime::Now());
    }
}
