#pragma once

#include <string>

#include "engine/async/task.h"
#include "foundation/state/state_property.h"

/// The stock and the running effect of one kind of powerup.
struct PowerupItem {
    PowerupItem(const std::string& name, int initialAmount, float effectDuration, bool initialUnlocked);

    std::string Name;
    IntStateProperty Amount;
    /// Whether the HUD offers it.
    BoolStateProperty Unlocked;
    /// Seconds of game time.
    float EffectDuration;
    bool Active = false;
    /// The timer of the running effect.
    Task<> enumerator;
};
