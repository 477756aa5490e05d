/*
 * Turns what an adapter hears from its SDK into analytics events and changes to the show state of
 * one ad type. Load results set `is_ready` and `init_state_known`; a finish or a failure is first
 * reported and then ends the show through `ReportAndEndShow`. The methods that change state look
 * it up with `at`, which throws for a type without an entry, so the states must exist before an
 * SDK callback arrives.
 */
#include <exception>

#include "monetisation/ads/base_ads.h"
#include "monetisation/ads_system.h"
#include "services/analytics/vantrel_analytics.h"

void BaseAds::RunHandler(const char* place, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception(place, failure);
    }
}

// Readiness is withdrawn while the new load runs, but `init_state_known` stays as it was: once a
// type has had its first answer, a reload does not make it unknown again.
void BaseAds::Base_AdLoading(AdType type, const std::optional<std::string>& placement_id) {
    State& state = states_.at(type);
    state.is_ready = false;
    state.placement_id = placement_id;
}

void BaseAds::Base_AdReady(AdType type) {
    State& state = states_.at(type);
    state.is_ready = true;
    state.init_state_known = true;
    VantrelAnalytics::Ads_Ready(CurrentEventData(type));
    // An interstitial that was requested too early gets its late chance here, as soon as its load
    // succeeds.
    if (type == AdType::VideoInterstitial) ShowDelayedInterstitial();
    if (type != AdType::Banner) return;

    // A banner appears by itself when it has loaded, so one that nobody may see has to be hidden.
    AdsSystem& manager = AdsSystem::instance();
    // The manager is asked only if a banner was requested before `Init`. A missing request and a
    // refusal both end in the hide, which keeps the loaded banner because `destroy` is false.
    if (!bannerShowRequested_ || !manager.ShowBanner("ready")) manager.HideBanner(false);
}

void BaseAds::Base_AdStart(AdType type) const {
    VantrelAnalytics::Ads_Start(type, CurrentEventData(type));
}

void BaseAds::Base_AdClick(AdType type) const {
    VantrelAnalytics::Ads_Click(type, CurrentEventData(type));
}

void BaseAds::Base_AdLeavingApp(AdType type) const {
    VantrelAnalytics::Ads_LeavingApp(CurrentEventData(type));
}

void BaseAds::Base_AdBannerFullscreenShow(AdType type) const {
    VantrelAnalytics::Ads_BannerFullscreenShow(CurrentEventData(type));
}

void BaseAds::Base_AdBannerFullscreenClose(AdType type) const {
    VantrelAnalytics::Ads_BannerFullscreenClose(CurrentEventData(type));
}

void BaseAds::Base_UserEarnedReward(const Reward& reward) const {
    VantrelAnalytics::Ads_UserEarnedReward(CurrentEventData(
        AdType::VideoRewarded, {{"reward_amount", reward.Amount}, {"reward_type", reward.Type}}));
}

void BaseAds::Base_AdFinishedAndClosed(AdType type, ShowResult result) {
    // Stamped before the show ends, because the awaiting code resumes inside this call and may
    // already ask for the last end time.
    states_.at(type).end_time = GetTime();
    ReportAndEndShow(type, result, [&] {
        VantrelAnalytics::Ads_Finish(type, CurrentEventData(type, {{"result", ToString(result)}}));
    });
}

void BaseAds::Base_AdLoadFailedError(AdType type, const std::string& message) {
    states_.at(type).init_state_known = true;
    ReportAndEndShow(type, ShowResult::Failed,
                     [&] { VantrelAnalytics::Ads_Error(CurrentEventData(type, {{"message", message}})); });
}

void BaseAds::Base_AdPaidRevenue(AdType type, std::int64_t microValue, const std::string& currency,
                                 int precision) const {
    VantrelAnalytics::Ads_PaidRevenue(CurrentEventData(
        type, {{"microValue", microValue}, {"currency", currency}, {"precision", precision}}));
}

void BaseAds::Base_AdAbort(AdType type) const {
    VantrelAnalytics::Ads_Abort(CurrentEventData(type));
}

bool BaseAds::Base_IsReadyByState(AdType type) const {
    return StateOf(type).is_ready;
}

void BaseAds::ReportAndEndShow(AdType type, ShowResult result, const std::function<void()>& report) {
    try {
        report();
    } catch (...) {
        // The show has to end even when the report throws, or whoever awaits it would wait on. The
        // rethrow then lets `RunHandler` report the failure.
        EndShow(type, result);
        throw;
    }
    EndShow(type, result);
}
