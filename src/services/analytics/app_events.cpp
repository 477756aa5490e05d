/*
 * Names the events of the app's life, its screens, settings and game services, and packs their
 * arguments into the property bag that Info sends. The functions keep no state and check no order,
 * so the caller decides when and how often an event goes out. The first open is also reported to
 * the external analytics service.
 */
#include "engine/core/time.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/attribution/kochava_service.h"
#include "services/external/external_analytics_service.h"

namespace VantrelAnalytics {

void App_Open() {
    Info("app.open");
}

void App_FirstOpen() {
    // The deepLink member is in the bag even when the app was opened without a link.
    Info("app.first_open", {{"deepLink", OrNull(VBase::NonDeferredDeepLinkUrl)}});
    ExternalAnalyticsService::Instance().Event_FirstOpen();
}

void DeviceData() {
    Info("device_data", GetRunProps());
}

void App_Pause() {
    Info("app.pause");
}

void App_Resume() {
    Info("app.resume");
}

void App_LoseFocus() {
    Info("app.lose_focus");
}

void App_GainFocus() {
    Info("app.gain_focus");
}

void App_Close(const std::string& source) {
    Info("app.close", {{"source", source}});
}

void App_Uninstall() {
    Info("app.uninstall");
}

void App_Keepalive() {
    Info("app.keepalive");
}

void Session_Start() {
    // All three values are read at the moment of the call. One that arrives later is not added to
    // this event, so the session start should come after them where they matter.
    Info("app.session_start", {{"kochava_attrib", KochavaService::GetAttribution()},
                               {"advertising_id", OrNull(InfraState::Instance().AdvertisingId.Value())},
                               {"install_referrer", OrNull(InfraState::Instance().InstallReferrer.Value())}});
}

void ScreenOpen(const std::string& name) {
    Info("screen.open", {{"screen_name", name}});
}

void ScreenClose(const std::string& name) {
    Info("screen.close", {{"screen_name", name}});
}

void ButtonPressed(const std::string& name) {
    Info("ui.button_click", {{"name", name}});
}

// The values are Json, so a switch, a number and a text each keep their own type in the bag.
void SettingSet(const std::string& name, const Json& defaultValue, const Json& setValue) {
    Info("setting.set", {{"name", name}, {"def_val", defaultValue}, {"set_val", setValue}});
}

void RankUp(const std::string& newRankName, int newRankNumber) {
    Info("rank.up", {{"rank_name", newRankName}, {"rank_num", newRankNumber}});
}

void FeatureUnlocked(const std::string& /*featureName*/, const std::string& /*featureType*/) {}

void Game_Ready() {
    // BagValue keeps the float's own digits: 3.2 seconds is written as 3.2, not as
    // 3.200000047683716.
    Info("game.ready", {{"realtimeSinceStartup", BagValue(static_cast<float>(Time::Realtime()))}});
}

void Game_Complete() {
    Info("game.complete");
}

void Game_RewardedStart(const std::string& source) {
    Info("game.rewarded_start", {{"source", source}});
}

// It carries the same source member as the start event, so the two can be matched when the caller
// passes the same text to both.
void Game_RewardedResult(const std::string& source, bool rewardAchieved) {
    Info("game.rewarded_result", {{"source", source}, {"rewardAchieved", rewardAchieved}});
}

void GameServices_LoginRequest() {
    Info("gameservices.login_request");
}

void GameServices_LoginSuccess() {
    Info("gameservices.login_ok");
}

void GameServices_LoginFailure() {
    Info("gameservices.login_fail");
}

void GameServices_LeaderboardOpen() {
    Info("gameservices.leaderboard.open");
}

void GameServices_LeaderboardNotLoggedIn() {
    Info("gameservices.leaderboard.not_logged_in");
}

}  // namespace VantrelAnalytics
