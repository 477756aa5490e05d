/*
 * Turns business events into direct provider reports and into milestones, sent when a stored
 * counter crosses to a new step. The public events hop to the main thread through SafeTrack, move
 * their counter, if any, in SendEventInternal, and reach the providers through TellProviders,
 * where a call waits for the provider's client. The provider list is empty until Start; events
 * before that still move their counters, except the retention day, which is held.
 */
#include "services/external/external_analytics_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/time_utils.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/external/facebook_service.h"

namespace {

int RoundDown(int value, int step) {
    return value - value % step;
}

// Levels below 20 each have their own step, 20 to 29 go in twos and later ones in tens: 27 gives
// 26 and 47 gives 40.
int SpaceLevels(int level) {
    return level < 20 ? level : RoundDown(level, level < 30 ? 2 : 10);
}

int SpaceAdViews(int views) {
    return views < 20 ? views : std::min(RoundDown(views, 10), 100);
}

int SpaceAdClicks(int clicks) {
    return clicks < 10 ? clicks : std::min(RoundDown(clicks, 10), 100);
}

// Days go singly below 30, in tens below 100, then in hundreds up to 1000: 45 gives 40 and 250
// gives 200.
int SpaceDays(int days) {
    return days < 30 ? days : std::min(RoundDown(days, days < 100 ? 10 : 100), 1000);
}

// From the tenth purchase on the step stays 1000, so one last milestone is sent and none after it.
int SpacePurchases(int purchases) {
    return purchases < 10 ? purchases : 1000;
}

int OneMore(int count) {
    return count + 1;
}

// Counts calendar days, not spans of 24 hours: 23:50 and 00:10 the next day are 20 minutes apart
// but give numbers one apart.
int LocalDayNumber(int64_t unixTimeMs) {
    constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 24 * 60 * 60;
    return static_cast<int>(TimeUtils::UnixTimeMsToDateTime(unixTimeMs).Ticks() / kTicksPerDay);
}

/// Runs the work on the main thread; its failure is reported and goes no further.
void SafeTrack(std::function<void()> work) {
    AsyncUtils::SwitchToMainThread([work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& failure) {
            VantrelAnalytics::Exception("external_analytics.track", failure);
        }
    });
}

}  // namespace

ExternalAnalyticsService::ExternalAnalyticsService() {
    SessionService::Instance().OnSessionStarted.Subscribe(*this, [this] { OnSessionStarted(); });
}

void ExternalAnalyticsService::Start() {
    externalAnalyticsProviders_ = {&FacebookService::Instance()};
    // The list must be filled first, or Event_RetentionDay would only hold the day again.
    if (const auto days = std::exchange(heldRetentionDay_, {})) Event_RetentionDay(*days);
}

void ExternalAnalyticsService::Event_LevelEnded(int levelNum) {
    SafeTrack([this, levelNum] {
        SendEventInternal("achieved_level", [levelNum](int) { return levelNum; }, SpaceLevels);
        TellProviders([levelNum](Provider& provider) { provider.SendEvent_LevelEnded(levelNum); });
    });
}

void ExternalAnalyticsService::Event_AdViewed(float virtualValueCents) {
    SafeTrack([this, cents = virtualValueCents] {
        SendEventInternal("ads_viewed", OneMore, SpaceAdViews);
        if (cents > 0) TrackAdValue(cents);
        TellProviders([cents](Provider& provider) { provider.SendEvent_AdViewed(cents / 100); });
    });
}

void ExternalAnalyticsService::Event_AdClicked() {
    SafeTrack([this] {
        SendEventInternal("ads_clicked", OneMore, SpaceAdClicks);
        TellProviders([](Provider& provider) { provider.SendEvent_AdClicked(0); });
    });
}

void ExternalAnalyticsService::Event_RetentionDay(int retentionDays) {
    SafeTrack([this, retentionDays] {
        // A run's first session starts before the providers do; stored now, its step would never be sent.
        if (externalAnalyticsProviders_.empty()) {
            heldRetentionDay_ = retentionDays;
        } else {
            SendEventInternal("retention_day", [retentionDays](int) { return retentionDays; }, SpaceDays);
        }
    });
}

void ExternalAnalyticsService::Event_FirstOpen() {
    SafeTrack([this] { TellProviders(&Provider::SendEvent_FirstOpen); });
}

void ExternalAnalyticsService::Event_IAP(std::string itemName, float dollarCost, std::string currency,
                                         float localCost) {
    SafeTrack([=, this] {
        SendEventInternal("iaps", OneMore, SpacePurchases);
        TellProviders(
            [=](Provider& provider) { provider.SendEvent_IAP(itemName, currency, localCost, dollarCost); });
    });
}

void ExternalAnalyticsService::OnSessionStarted() {
    const int days = LocalDayNumber(TimeUtils::UnixTimeMs()) -
                     LocalDayNumber(InfraState::Instance().FirstRunUnixTimeMs.Value());
    // On the calendar day of the first run the difference is 0 and nothing is sent.
    if (days != 0) Event_RetentionDay(days);
}

void ExternalAnalyticsService::SendEventInternal(const std::string& eventName,
                                                 const std::function<int(int)>& newValueGetter,
                                                 int (*spacerFunc)(int)) {
    // Caught here as well as in SafeTrack, so that a failing counter does not keep the caller from
    // its direct report to the providers.
    try {
        auto& counters = InfraState::Instance().TrackedExternalEvents;
        const int oldValue = counters.GetValue(eventName);
        const int newValue = newValueGetter(oldValue);
        // Stored before the steps are compared, so the next event starts from this value even when
        // nothing is sent. For ads_viewed, going from 29 to 30 moves the step from 20 to 30 and is
        // sent, while 30 to 31 is not.
        counters.SetValue(eventName, newValue);

        const int step = spacerFunc(newValue);
        if (step == spacerFunc(oldValue)) return;
        DebugX::Log(fmt::format("Queueing external analytics event '{}({})'", eventName, step));
        TellProviders([eventName, step](Provider& provider) {
            provider.SendHardCodedValueEvent_Custom(eventName, step);
        });
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("external_analytics.SendEventInternal", failure);
    }
}

void ExternalAnalyticsService::TrackAdValue(float cents) {
    auto& total = InfraState::Instance().LtvForAdViewsInCents;
    auto& tracked = InfraState::Instance().LtvForAdViewsInCentsTracked;
    total.SetValue(total.Value() + cents);

    // Only whole cents are sent and the fraction stays in the total: 1.6 cents with 1 tracked plus
    // a view of 0.7 makes 2.3, so 1 cent goes out as 0.01 dollars and 0.3 waits.
    const float untracked = std::floor(total.Value() - static_cast<float>(tracked.Value()));
    if (untracked <= 0) return;
    tracked.Add(static_cast<int>(std::lround(untracked)));
    TellProviders([untracked](Provider& provider) { provider.SendEvent_AdViewedRounded(untracked / 100); });
}

// The call is captured by copy, because a provider that is still starting keeps the action after
// this function has returned.
void ExternalAnalyticsService::TellProviders(const std::function<void(Provider&)>& call) {
    for (Provider* provider : externalAnalyticsProviders_)
        provider->RunAfterInit([provider, call] { call(*provider); });
}
