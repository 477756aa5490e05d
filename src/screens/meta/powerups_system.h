#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/diagnostics/debug_x.h"
#include "screens/meta/powerup_item.h"

/// Keeps the stocks and times the effects of the powerups of the enumeration `T`; what an effect does is up
/// to the listeners. `PowerupNames(T)` lists the names of the kinds.
template <class T>
class PowerupsSystem : public Singleton<PowerupsSystem<T>> {
public:
    Event<T> OnPowerupActivated;
    Event<T> OnPowerupDeactivated;

    /// In the order of their registration.
    const std::vector<PowerupItem*>& itemsList() const { return itemsList_; }

    /// Registers a kind whose effect lasts that many seconds of game time; throws the second time.
    void InitPowerup(T type, int initialAmount, float effectDuration, bool initialUnlocked) {
        const std::string name = NameOf(type);
        const auto [entry, isNew] =
            itemsDict_.try_emplace(name, name, initialAmount, effectDuration, initialUnlocked);
        if (!isNew) throw std::invalid_argument("The powerup '" + name + "' is already registered");
        itemsList_.push_back(&entry->second);
    }

    /// Both throw `std::out_of_range` for a powerup that was never registered.
    PowerupItem& Get(T type) { return Get(NameOf(type)); }
    PowerupItem& Get(const std::string& name) {
        const auto entry = itemsDict_.find(name);
        if (entry == itemsDict_.end()) throw std::out_of_range("There is no powerup '" + name + "'");
        return entry->second;
    }

    static T GetType(const PowerupItem& item) {
        const auto names = PowerupNames(T{});
        const auto name = std::ranges::find(names, item.Name);
        if (name == names.end()) throw std::invalid_argument("unexpected powerup type: " + item.Name);
        return static_cast<T>(name - names.begin());
    }

    void AddPowerup(T type, int amount = 1) { Get(type).Amount.Add(amount); }

    /// Spends one unit if there is one. A second activation does not extend a running effect.
    bool TryActivatePowerup(T type) {
        PowerupItem& item = Get(type);
        if (!item.Amount.SubtractIfPossible(1)) return false;
        if (!item.Active) item.enumerator = PowerupTimer(type);
        item.Active = true;
        OnPowerupActivated.Raise(type);
        DebugX::Log("ActivatePowerup " + item.Name);
        return true;
    }

    void DeactivatePowerup(T type) { DeactivatePowerup(Get(type)); }
    void DeactivatePowerup(PowerupItem& item) {
        if (!item.Active) return;
        item.enumerator.Cancel();
        item.Active = false;
        OnPowerupDeactivated.Raise(GetType(item));
        DebugX::Log("DeactivatePowerup " + item.Name);
    }

    void DeactivateAnyPowerups() {
        for (PowerupItem* item : itemsList_) DeactivatePowerup(*item);
    }

private:
    static std::string NameOf(T type) {
        const auto names = PowerupNames(type);
        const auto index = static_cast<size_t>(type);
        return index < names.size() ? std::string(names[index]) : std::to_string(static_cast<int>(type));
    }

    Task<> PowerupTimer(T type) {
        co_await Delay(Get(type).EffectDuration);
        DeactivatePowerup(type);
    }

    std::map<std::string, PowerupItem> itemsDict_;
    std::vector<PowerupItem*> itemsList_;
};
