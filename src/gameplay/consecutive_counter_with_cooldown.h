#pragma once

#include "engine/core/time.h"

/// Counts quick repeats, for sounds whose pitch rises with each.
class ConsecutiveCounterWithCooldown {
public:
    explicit ConsecutiveCounterWithCooldown(float cooldown) : Cooldown(cooldown) {}

    /// Counts one repeat and returns how many came before it in this run.
    int Count() {
        const float now = Time::Now();
        if (now - lastTime_ >= Cooldown) count_ = 0;
        lastTime_ = now;
        return count_++;
    }

    /// A pause of this many seconds of game time ends a run.
    float Cooldown;

private:
    float lastTime_ = 0;
    int count_ = 0;
};
