/*
 * Turns the ad life cycle into analytics events, for the most part by handing the caller's bag on
 * under a fixed event name. A show request and a click do more: for video types they also notify
 * the external analytics service. A show request is priced first, from the configured price list
 * and the player's country, and a failure there is logged and counts as a value of zero.
 */
#include <map>
#include <stdexcept>

#include "config/rc_base.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ad_type.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/external/external_analytics_service.h"

namespace VantrelAnalytics {
namespace {

/// Reads "US=12.5;DE=8": dollars per thousand views, by country.
std::map<std::string, float> ParseEcpms(const std::string& text) {
    std::map<std::string, float> ecpms;
    // Empty entries are skipped, so a trailing semicolon is harmless and an empty text gives an
    // empty map.
    for (const std::string& entry : StringExtensions::Split(text, ";", /*removeEmpty=*/true)) {
        const auto parts = StringExtensions::Split(entry, "=");
        const auto ecpm = parts.size() < 2 ? std::nullopt : NumberText::ParseFloat(parts[1]);
        // emplace refuses a country that is already there, so "US=12;US=9" throws, as does "US"
        // without a number. One bad entry discards the whole list.
        if (!ecpm || !ecpms.emplace(parts[0], *ecpm).second) {
            throw std::invalid_argument("The ecpms entry '" + entry + "' is malformed or repeated");
        }
    }
    return ecpms;
}

float AdViewValueCents() {
    try {
        const auto ecpms = ParseEcpms(RCBase::conf().ecpms);
        const auto country = InfraState::Instance().CountryCode.Value();
        // Dollars per thousand views times 100 and over 1000 are cents per view, hence the 10:
        // 12.5 gives 1.25. An unknown or unlisted country gives 0.
        return country && ecpms.contains(*country) ? ecpms.at(*country) / 10 : 0;
    } catch (const std::exception& failure) {
        // A wrong price list must not keep the ad from showing.
        Exception("ads.ecpms", failure);
        return 0;
    }
}

}  // namespace

void Ads_Ready(const Json& data) {
    Info("ads.ready", data);
}

void Ads_RequestShow(AdType type, const Json& data) {
    const float cents = AdViewValueCents();
    // The bag carries dollars and the external service gets cents: a price of 12.5 is 0.0125 here
    // and 1.25 there.
    Info("ads.request_show", Merge(data, {{"virtualValueUSD", BagValue(cents / 100)}}));
    if (IsVideo(type)) ExternalAnalyticsService::Instance().Event_AdViewed(cents);
}

void Ads_Start(AdType /*type*/, const Json& data) {
    Info("ads.start", data);
}

void Ads_Finish(AdType /*type*/, const Json& data) {
    Info("ads.finish", data);
}

void Ads_ViewData(const Json& data) {
    Info("ads.view_data", data);
}

void Ads_Error(const Json& data) {
    Info("ads.error", data);
}

void Ads_Abort(const Json& data) {
    Info("ads.abort", data);
}

void Ads_NotReady(const Json& data) {
    Info("ads.not_ready", data);
}

void Ads_Overlapping(const Json& data) {
    Info("ads.overlapping", data);
}

void Ads_Click(AdType type, const Json& data) {
    Info("ads.click", data);
    if (IsVideo(type)) ExternalAnalyticsService::Instance().Event_AdClicked();
}

void Ads_LeavingApp(const Json& data) {
    Info("ads.leaving_app", data);
}

void Ads_PaidRevenue(const Json& data) {
    Info("ads.revenue", data);
}

void Ads_UserEarnedReward(const Json& data) {
    Info("ads.user_earn_reward", data);
}

void Ads_NoShow(const Json& data) {
    Info("ads.no_show", data);
}

void Ads_BannerFullscreenShow(const Json& data) {
    Info("ads.banner_fs_show", data);
}

void Ads_BannerFullscreenClose(const Json& data) {
    Info("ads.banner_fs_close", data);
}

void Ads_ShowDelayed(const Json& data) {
    Info("ads.show_delayed", data);
}

void Ads_NotReadyWithDelay(const Json& data) {
    Info("ads.not_ready_attempting_delay", data);
}

void Ads_NotReadyDelayTooShort(const Json& data) {
    Info("ads.not_ready_after_delay", data);
}

}  // namespace VantrelAnalytics
