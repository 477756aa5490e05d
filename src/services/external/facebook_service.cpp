/*
 * Starts the app-events client and sends analytics reports through it. Awake either finds the
 * client running or initializes it, and both ways can lead to OnSDKInitialized, which sets the
 * state and lets the base class run the waiting reports. The Send methods here turn a report into
 * one or more named client events, or into a purchase.
 */
#include "services/external/facebook_service.h"

#include <fmt/format.h>

#include <utility>

#include "foundation/state/infra_state_logic.h"
#include "platform/sdk/app_events_sdk.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

void LogEvent(const std::string& name, const Json& parameters, std::optional<float> valueToSum = {}) {
    AppEventsSdk::Instance().LogAppEvent(name, valueToSum, parameters);
}

}  // namespace

FacebookService& FacebookService::Instance() {
    static FacebookService service;
    return service;
}

void FacebookService::Awake() {
    if (AppEventsSdk::Instance().IsInitialized()) {
        OnSDKInitialized();
    } else {
        AppEventsSdk::Instance().Init([this] { InitCallback(); }, [](bool /*isGameShown*/) {});
    }
}

void FacebookService::InitCallback() {
    if (AppEventsSdk::Instance().IsInitialized()) {
        OnSDKInitialized();
    } else {
        VantrelAnalytics::Error("facebook.sdk_init_fail");
    }
}

void FacebookService::OnSDKInitialized() {
    // Later calls stop here, so the app is activated once and OnInitComplete is raised once.
    if (std::exchange(sdkActive_, true)) return;
    AppEventsSdk& sdk = AppEventsSdk::Instance();
    sdk.SetAutoLogAppEventsEnabled(true);
    sdk.ActivateApp();
    // The state must be set before AfterInitComplete, which reads it to choose between running the
    // queue and reporting a failure.
    SetInitState(sdk.IsInitialized() ? InitState::Initialized : InitState::Failed);
    AfterInitComplete();
}

void FacebookService::SendHardCodedValueEvent_Custom(const std::string& name, int value) {
    // The value becomes part of the event name, padded to at least three digits: 7 gives
    // achieved_level_007 and 1000 gives iaps_1000.
    LogEvent(fmt::format("{}_{:0>3}", name, value), nullptr);
}

void FacebookService::SendEvent_IAP(const std::string& itemName, const std::string& currency, float cost,
                                    float dollarCost) {
    // The purchase amount is in the local currency; the dollar amount travels only as a parameter.
    AppEventsSdk::Instance().LogPurchase(cost, currency,
                                         {{"fb_currency", currency},
                                          {"currency", currency},
                                          {"value", BagValue(cost)},
                                          {"content_name", itemName},
                                          {"dollar_value", BagValue(dollarCost)}});
}

void FacebookService::SendEvent_LevelEnded(int levelNum) {
    LogEvent("custom_level_ended", {{"fb_level", levelNum}});
}

void FacebookService::SendEvent_AdViewed(float virtualCost) {
    LogEvent("AdImpression",
             {{"fb_content_type", "ad"}, {"fb_content_id", "ad"}, {"content_name", "ad_view"}});
    // Of the events for a view, this one alone carries a value to sum, so the value is not added
    // twice.
    LogEvent("fb_mobile_search",
             {{"fb_registration_method", "fake"},
              {"fb_content_type", "ad"},
              {"fb_content_id", "ad"},
              {"fb_num_items", 1},
              {"fb_currency", "USD"},
              {"currency", "USD"},
              {"value", BagValue(virtualCost)},
              {"content_name", "ad_view"},
              {"dollar_value", BagValue(virtualCost)}},
             virtualCost);
    if (InfraStateLogic::SessionNumber() == 0) {
        LogEvent("fb_mobile_add_to_wishlist", {{"fb_registration_method", "fake"}});
    }
}

void FacebookService::SendEvent_AdClicked(float /*virtualCpc*/) {
    // The click value is ignored: both events go out without one.
    LogEvent(
        "AdClick",
        {{"fb_registration_method", "fake"}, {"fb_content_type", "ad_click"}, {"fb_content_id", "ad_click"}});
    LogEvent("fb_mobile_initiated_checkout", {{"fb_registration_method", "fake"}});
}
