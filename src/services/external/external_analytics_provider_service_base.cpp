/*
 * Holds calls to a provider until its client has started: they queue while the state is
 * uninitialized, run in order on success, and are dropped after a failure.
 */
#include "services/external/external_analytics_provider_service_base.h"

#include "foundation/diagnostics/debug_x.h"
#include "services/analytics/vantrel_analytics.h"

void ExternalAnalyticsProviderServiceBase::RunAfterInit(std::function<void()> action) {
    if (initState_ == InitState::Initialized) {
        action();
    } else if (initState_ == InitState::Uninitialized) {
        actions_.push_back(std::move(action));
    }
}

void ExternalAnalyticsProviderServiceBase::AfterInitComplete() {
    if (initState_ == InitState::Initialized) {
        DebugX::Log(providerName_ + " Provider Initialized");
        // The list is emptied before the first action runs, so nothing an action queues can
        // disturb the loop.
        for (const auto& action : std::exchange(actions_, {})) action();
    } else {
        VantrelAnalytics::Error("Failed to initialize " + providerName_ + " provider");
    }
    OnInitComplete.Raise();
}
