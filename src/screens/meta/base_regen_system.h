#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"
#include "screens/meta/regen_item.h"

/// Keeps regenerating counters by name and runs their clocks, in real time.
class BaseRegenSystem : public Singleton<BaseRegenSystem> {
public:
    /// Raised after a counter has grown by one.
    Event<RegenItem&> RegenEvent;

    /// Registers a counter in place of any of that name.
    /// With `offlineRegen`, the time that the app was closed counts too.
    void AddRegenItem(const std::string& name, float intervalHours, int maxValue, bool offlineRegen,
                      int initialValue);
    /// Throws `std::out_of_range` for a name that was never registered.
    RegenItem& Get(const std::string& name);
    /// Counts the time since the last run ended.
    void CatchUpOfflineTime(RegenItem& item);

    void Start() override;

private:
    Task<> Regen(std::weak_ptr<RegenItem> counter);
    Task<> ActiveTracker();

    std::map<std::string, std::shared_ptr<RegenItem>> items_;
    DateTimeStateProperty lastActiveTime_{"regen.last_active_time"};
};
