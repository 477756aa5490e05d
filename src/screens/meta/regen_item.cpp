/*
 * Grows a stored count by at most one per call of `TimeElapsed`, so a long span is paid out over
 * several calls.
 */
#include "screens/meta/regen_item.h"

#include "engine/core/time.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/time/time_utils.h"

RegenItem::RegenItem(const std::string& name, float intervalSec, int maxValue, int initialValue)
    : Name(name),
      Value("regen." + name + ".value", [initialValue] { return initialValue; }),
      TimeLeftToWaitSec("regen." + name + ".time_left_sec", [intervalSec] { return intervalSec; }),
      LastUpdateTime("regen." + name + ".last_update"),
      RegenIntervalSec(intervalSec),
      MaxValue(maxValue) {}

std::string RegenItem::TimeToNextRegenStr() const {
    return IsMaxedOut() ? "MAX" : TimeUtils::SecondsToNiceTimeSpanString(TimeToNextRegenSec());
}

bool RegenItem::TimeElapsed(std::optional<float> timePassed) {
    const auto now = static_cast<float>(Time::Realtime());
    const float span = timePassed.value_or(now - LastUpdateTime.Value());
    // Moves on even when the count is full or `timePassed` is given, so no later default span
    // covers this time again.
    LastUpdateTime.SetValue(now);
    if (IsMaxedOut()) {
        TimeLeftToWaitSec.SetValue(RegenIntervalSec);
        return false;
    }

    const float timeLeft = TimeLeftToWaitSec.Value() - span;
    if (timeLeft > 0) {
        TimeLeftToWaitSec.SetValue(timeLeft);
        return false;
    }
    // With 60 s intervals, 10 s left and a span of 130 s, -120 becomes -60, and the next two calls
    // add one each even if no time passes.
    TimeLeftToWaitSec.SetValue(timeLeft + RegenIntervalSec);
    Value.Add(1);
    DebugX::Log("Regenerated 1 new item: " + Name);
    // A full count drops the backlog, so a later spend waits a whole interval.
    if (IsMaxedOut()) TimeLeftToWaitSec.SetValue(RegenIntervalSec);
    return true;
}
