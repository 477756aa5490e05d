#pragma once

#include <optional>
#include <string>

#include "foundation/state/state_property.h"

/// A stored count that grows back by one after each interval while it is below its maximum.
/// Spending and granting change `Value` directly.
class RegenItem {
public:
    RegenItem(const std::string& name, float intervalSec, int maxValue, int initialValue);

    std::string Name;
    IntStateProperty Value;
    /// Negative while a backlog is being paid out.
    FloatStateProperty TimeLeftToWaitSec;
    /// Real seconds since the app started.
    FloatStateProperty LastUpdateTime;
    float RegenIntervalSec;
    int MaxValue;

    bool IsMaxedOut() const { return Value.Value() >= MaxValue; }
    float TimeToNextRegenSec() const { return TimeLeftToWaitSec.Value(); }
    /// Such as "2m 30s", or "MAX".
    std::string TimeToNextRegenStr() const;

    /// Counts that many seconds, by default those since the last update. True when it grew, by one at most.
    bool TimeElapsed(std::optional<float> timePassed = std::nullopt);
};
