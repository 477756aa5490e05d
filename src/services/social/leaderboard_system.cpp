/*
 * Signs the player in to the game service, keeps the run's best score and opens the leaderboard. A
 * sign-in is one pending completion source: Login creates it, the SDK's success or failure event
 * ends it. The best score is kept while signed out too, so that a later success can send it.
 */
#include "services/social/leaderboard_system.h"

#include <algorithm>
#include <utility>

#include "config/rc_base.h"
#include "platform/platform.h"
#include "platform/sdk/game_services_sdk.h"
#include "services/analytics/vantrel_analytics.h"
#include "ui/screens/busy_marker.h"

namespace {

constexpr char kLeaderboard[] = "main";

}  // namespace

bool LeaderboardSystem::ShouldShowLeaderboardButton() {
    return RCBase::conf().gameservices_init != "never";
}

void LeaderboardSystem::Start() {
    GameServicesSdk::Instance().UserLoginSucceeded.Subscribe(*this, [this] { OnUserLoginSucceeded(); });
    GameServicesSdk::Instance().UserLoginFailed.Subscribe(*this, [this] { OnUserLoginFailed(); });
    if (RCBase::conf().gameservices_init == "start") Login().Forget();
}

Task<bool> LeaderboardSystem::Login() {
    if (GameServicesSdk::Instance().IsInitialized()) return CompletedTask(true);
    if (!ShouldShowLeaderboardButton()) return CompletedTask(false);
    if (loginTask_) return loginTask_->GetTask();

    // Stored before ManagedInit runs, so that an event raised during that call already finds a
    // source to complete.
    Task<bool> login = loginTask_.emplace().GetTask();
    VantrelAnalytics::GameServices_LoginRequest();
    GameServicesSdk::Instance().ManagedInit();
    return login;
}

void LeaderboardSystem::ReportScore(int64_t score) {
    // The first score is its own best, even a negative one. After 50 and then 30 the best stays
    // 50, though 30 itself is what goes out below.
    lastReportedScore_ = std::max(score, lastReportedScore_.value_or(score));
    GameServicesSdk& sdk = GameServicesSdk::Instance();
    if (!Platform::IsEditor() && sdk.IsInitialized()) sdk.ReportScore(score, kLeaderboard);
}

Task<> LeaderboardSystem::OpenLeaderboard(bool allowLogin) {
    const BusyMarker busy;
    // The result is dropped because the SDK's own state decides below, which also covers
    // allowLogin being false.
    if (allowLogin) co_await Login();
    if (GameServicesSdk::Instance().IsInitialized()) {
        VantrelAnalytics::GameServices_LeaderboardOpen();
        GameServicesSdk::Instance().ShowLeaderboard(kLeaderboard);
    } else {
        VantrelAnalytics::GameServices_LeaderboardNotLoggedIn();
    }
}

void LeaderboardSystem::OnUserLoginSucceeded() {
    VantrelAnalytics::GameServices_LoginSuccess();
    CompleteLogin(true);
    if (lastReportedScore_) ReportScore(*lastReportedScore_);
}

void LeaderboardSystem::OnUserLoginFailed() {
    VantrelAnalytics::GameServices_LoginFailure();
    CompleteLogin(false);
}

void LeaderboardSystem::CompleteLogin(bool signedIn) {
    // The member is emptied before the result is set, so that a waiter which calls Login again
    // does not get the finished task.
    if (const auto pending = std::exchange(loginTask_, {})) pending->SetResult(signedIn);
}
