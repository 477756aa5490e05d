#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bootstrap/service_base.h"

class ExternalAnalyticsProviderServiceBase;

/// Passes business events on to the outside providers, with milestones of a stored counter for each kind.
/// The counters always run; there are providers only after consent. The events may come from any thread.
class ExternalAnalyticsService final : public ServiceBaseOf<ExternalAnalyticsService> {
public:
    ExternalAnalyticsService();

    void Start() override;

    void Event_LevelEnded(int levelNum);
    void Event_AdViewed(float virtualValueCents);
    void Event_AdClicked();
    void Event_RetentionDay(int retentionDays);
    void Event_FirstOpen();
    void Event_IAP(std::string itemName, float dollarCost, std::string currency, float localCost);

private:
    using Provider = ExternalAnalyticsProviderServiceBase;

    void OnSessionStarted();
    /// Moves a counter on, and reports it when `spacerFunc` puts the new value on another step than the old.
    void SendEventInternal(const std::string& eventName, const std::function<int(int)>& newValueGetter,
                           int (*spacerFunc)(int));
    /// Adds to the value of all ad views, and reports its new whole cents.
    void TrackAdValue(float cents);
    void TellProviders(const std::function<void(Provider&)>& call);

    std::vector<Provider*> externalAnalyticsProviders_;
    /// The day count of a session that began before there were providers.
    std::optional<int> heldRetentionDay_;
};
