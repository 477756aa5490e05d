/*
 * Fans reported moments out to the registered systems, after any counter change and analytics
 * event, and raises the moment's own event last. Plain moments go through TellSystems; the three
 * that return a task walk the list themselves and wait for one system before asking the next.
 * Apart from that, it times how long the player has gone without a touch and keeps the highest
 * level played.
 */
#include "services/lifecycle/game_central.h"

#include "config/rc_base.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/state/infra_state.h"
#include "platform/device.h"
#include "services/analytics/vantrel_analytics.h"

template <class... Params, class... Args>
void GameCentral::TellSystems(void (IGameSystem::*moment)(Params...), const Args&... args) {
    for (const auto& [system, id] : std::vector(gameSystems_)) {
        // The id is checked just before the call, so a system destroyed earlier in the same round
        // is passed over and its pointer is not used.
        if (id.IsAlive()) (system->*moment)(args...);
    }
}

void GameCentral::SingletonAwake() {
    lastInteractionTime_ = Time::UnscaledNow();
    InfraState::Instance().ActiveLevelNumFlat.OnChange.Subscribe(*this, [](int /*previous*/, int current) {
        auto& highest = InfraState::Instance().MaxPlayedLevelNum;
        // Going back from level 12 to 5 leaves the highest at 12.
        if (highest.Value() < current) highest.SetValue(current);
    });
    CheckIfUserIsAdBlocker();
}

void GameCentral::Update() {
    const float now = Time::UnscaledNow();
    // The value -1 switches this test off, so OnIdle is not raised every frame. If idle_sec is 30
    // and the last touch was at 100, it is raised on the first frame at 130 or later, and the next
    // touch after that starts a new spell.
    if (lastInteractionTime_ >= 0 && now - lastInteractionTime_ >= RCBase::conf().idle_sec) {
        lastInteractionTime_ = -1;
        OnIdle.Raise();
    } else if (!Input::Touches().empty() || Input::GetMouseButtonDown()) {
        lastInteractionTime_ = now;
    }
}

bool GameCentral::CheckIfUserIsAdBlocker() {
    if (Device::IsInternetReachable()) return false;
    InfraState::Instance().UserIsAdBlocker.SetValue(true);
    return true;
}

void GameCentral::App_Open() {
    // The session service sends this moment's event.
    TellSystems(&IGameSystem::App_Open);
}

void GameCentral::App_GainFocus() {
    VantrelAnalytics::App_GainFocus();
    TellSystems(&IGameSystem::App_GainFocus);
}

void GameCentral::App_LoseFocus() {
    VantrelAnalytics::App_LoseFocus();
    TellSystems(&IGameSystem::App_LoseFocus);
}

void GameCentral::App_Pause() {
    VantrelAnalytics::App_Pause();
    TellSystems(&IGameSystem::App_Pause);
}

void GameCentral::App_Resume() {
    VantrelAnalytics::App_Resume();
    TellSystems(&IGameSystem::App_Resume);
}

void GameCentral::App_Close() {
    VantrelAnalytics::App_Close("GameCentral App_Close");
    TellSystems(&IGameSystem::App_Close);
}

void GameCentral::Game_Ready() {
    if (IsGameReady) return;
    VantrelAnalytics::Game_Ready();
    TellSystems(&IGameSystem::Game_Ready);
    OnGameReady.Raise();
    // Set last, so systems and OnGameReady handlers still read false during their own call.
    IsGameReady = true;
}

void GameCentral::Game_Complete() {
    VantrelAnalytics::Game_Complete();
    TellSystems(&IGameSystem::Game_Complete);
}

void GameCentral::Level_Load(int level_num) {
    VantrelAnalytics::Level_Load(level_num);
    TellSystems(&IGameSystem::Level_Load, level_num);
}

void GameCentral::Level_Ready(bool show_ads) {
    // Added first, so systems hearing this moment read the new count.
    InfraState::Instance().PlayNum.Add(1);
    VantrelAnalytics::Level_Ready();
    TellSystems(&IGameSystem::Level_Ready, show_ads);
    OnLevelReady.Raise();
}

void GameCentral::Level_Start() {
    VantrelAnalytics::Level_Start();
    TellSystems(&IGameSystem::Level_Start);
}

void GameCentral::Level_InTrouble(int score) {
    VantrelAnalytics::Level_InTrouble(score);
    TellSystems(&IGameSystem::Level_InTrouble, score);
}

void GameCentral::Level_RecoverFromTrouble() {
    VantrelAnalytics::Level_RecoverFromTrouble();
    TellSystems(&IGameSystem::Level_RecoverFromTrouble);
}

void GameCentral::Level_Lost(const Json& stats) {
    VantrelAnalytics::Level_Lost(stats);
    TellSystems(&IGameSystem::Level_Lost, stats);
}

void GameCentral::Level_Won(const Json& stats) {
    InfraState::Instance().WinLevelCount.Add(1);
    // The moment carries no level number, so the active one is taken from the state.
    VantrelAnalytics::Level_Won(InfraState::Instance().ActiveLevelNumFlat.Value(), stats);
    TellSystems(&IGameSystem::Level_Won, stats);
    OnLevelWon.Raise();
}

void GameCentral::Level_Skipped() {
    VantrelAnalytics::Level_Skipped();
    TellSystems(&IGameSystem::Level_Skipped);
}

void GameCentral::Level_Quit() {
    VantrelAnalytics::Level_Quit();
    TellSystems(&IGameSystem::Level_Quit);
}

void GameCentral::Level_Prev() {
    VantrelAnalytics::Level_Prev();
    TellSystems(&IGameSystem::Level_Prev);
}

void GameCentral::Level_Skip() {
    // Level_Skipped tells the systems but does not move this count.
    InfraState::Instance().SkipLevelCount.Add(1);
    VantrelAnalytics::Level_Skip();
}

Task<> GameCentral::Level_Restart() {
    VantrelAnalytics::Level_Restart();
    // The copy lives through every wait, so a system that registers meanwhile cannot upset the
    // loop, and each id is checked only after the waits before it.
    for (const auto& [system, id] : std::vector(gameSystems_)) {
        if (id.IsAlive()) co_await system->Level_Restart();
    }
}

Task<> GameCentral::Level_Next(bool show_ads) {
    VantrelAnalytics::Level_Next();
    for (const auto& [system, id] : std::vector(gameSystems_)) {
        if (id.IsAlive()) co_await system->Level_Next(show_ads);
    }
}

Task<bool> GameCentral::Game_Rewarded(std::string source) {
    VantrelAnalytics::Game_RewardedStart(source);
    bool granted = true;
    for (const auto& [system, id] : std::vector(gameSystems_)) {
        // Every living system is asked, even after a refusal. With none registered the reward is
        // granted.
        if (id.IsAlive() && !co_await system->Game_Rewarded(source)) granted = false;
    }
    VantrelAnalytics::Game_RewardedResult(source, granted);
    co_return granted;
}
