#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "services/lifecycle/i_game_system.h"

/// The hub to which the game reports each moment in the life of the app and its levels. It counts the moment,
/// sends its analytics event, tells the registered systems in order, and last raises its own event, if any.
class GameCentral final : public SingletonDontDestroy<GameCentral>, public IGameSystem {
public:
    Event<> OnGameReady;
    /// Raised once for each spell of `idle_sec` seconds without a touch.
    Event<> OnIdle;
    Event<> OnLevelWon;
    Event<> OnLevelReady;
    bool IsGameReady = false;

    /// The system hears every moment from now on, for as long as it lives.
    template <std::derived_from<Object> System>
    void Register(System& gameSystem) {
        gameSystems_.push_back({&gameSystem, gameSystem.Id()});
    }

    /// True when the internet cannot be reached, which is then remembered for good.
    bool CheckIfUserIsAdBlocker();

    void App_Open() override;
    void App_GainFocus() override;
    void App_LoseFocus() override;
    void App_Pause() override;
    void App_Resume() override;
    void App_Close() override;
    /// Only the first call of a run counts.
    void Game_Ready() override;
    void Level_Ready(bool show_ads = false) override;
    void Level_Start() override;
    void Level_Lost(const Json& stats = {}) override;
    Task<> Level_Restart() override;
    void Level_InTrouble(int score) override;
    void Level_Won(const Json& stats = {}) override;
    void Level_Skipped() override;
    Task<> Level_Next(bool show_ads = false) override;
    void Level_Quit() override;
    void Level_Prev() override;
    void Level_RecoverFromTrouble() override;
    void Game_Complete() override;
    /// Asks every system; true unless one of them refuses.
    Task<bool> Game_Rewarded(std::string source) override;
    void Level_Load(int level_num) override;
    /// Counts and reports a skip without telling the systems.
    void Level_Skip();

    int WakeOrder() const override { return ScriptExecutionOrder::kLifecycleHub; }
    void Update() override;

protected:
    void SingletonAwake() override;

private:
    struct Registration {
        IGameSystem* system;
        ObjectId id;
    };

    template <class... Params, class... Args>
    void TellSystems(void (IGameSystem::*moment)(Params...), const Args&... args);

    /// Walked over a copy, so a system that registers during a moment hears only the later ones.
    std::vector<Registration> gameSystems_;
    /// Unscaled seconds; negative from `OnIdle` until the next touch.
    float lastInteractionTime_ = 0;
};
