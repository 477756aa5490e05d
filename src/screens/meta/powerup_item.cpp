/*
 * Binds a powerup's amount and unlock flag to state keys built from its name, so names must
 * differ.
 */
#include "screens/meta/powerup_item.h"

PowerupItem::PowerupItem(const std::string& name, int initialAmount, float effectDuration,
                         bool initialUnlocked)
    : Name(name),
      Amount("powerup." + name + ".amount", [initialAmount] { return initialAmount; }),
      Unlocked("powerup." + name + ".unlocked", [initialUnlocked] { return initialUnlocked; }),
      EffectDuration(effectDuration) {}
