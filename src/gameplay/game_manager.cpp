#include "gameplay/game_manager.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state_logic.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/themes/theme_utils.h"
#include "monetisation/ads_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/ui_system.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"
#include "ui/screens/busy_marker.h"
#include "ui/widgets/native_alert_util.h"

namespace {

constexpr char kNoLevelsTitle[] = "No Levels";

bool InTutorial() {
    return Game::Instance().TutorialActive.Value();
}

bool HasLives() {
    return GameRegenSystem::Instance().Lives().Value.Value() > 0;
}

/// Uses a stored chest or else, once per install, the bonus chest.
bool TryUseFreeChest() {
    if (GameRegenSystem::Instance().Chests().Value.SubtractIfPossible(1)) return true;
    if (V::State().BonusChestGranted.Value()) return false;
    V::State().BonusChestGranted.SetValue(true);
    return true;
}

}  // namespace

void GameManager::Start() {
    Game::Instance().TutorialActive.Bind(*this, [](bool active) {
        if (!active) AdsSystem::instance().InitBannerAds();
    });
    if (V::Conf().tutorial && InfraStateLogic::CurrentRunNumber() == 0) {
        GameRegenSystem::Instance().Chests().Value.Add(1);
    }
    StartOfPlay().Forget();
}

Task<> GameManager::StartOfPlay() {
    LevelGenerator& levels = LevelGenerator::Instance();
    // Up until a sheet arrives, so that the player sees that the game waits.
    std::optional<BusyMarker> busy;
    if (!levels.WhenDataReady().IsDone()) busy.emplace();
    std::optional<std::string> noLevelsEver;
    std::optional<std::string> noLevelsYet;
    try {
        co_await levels.WaitForLevelData();
    } catch (const LevelsMissingError& error) {
        Log::Exception(std::current_exception());
        noLevelsEver = error.what();
    } catch (const std::exception& error) {
        Log::Exception(std::current_exception());
        noLevelsYet = error.what();
    }
    if (noLevelsEver) {
        // Nothing can be played; the player is told why, and the only way on is out.
        busy.reset();
        co_await NativeAlertUtil::Alert(kNoLevelsTitle, *noLevelsEver);
        Engine::Quit();
        co_return;
    }
    // A later fetch may still bring the levels, and then play starts whether or not the alert is still up.
    if (noLevelsYet) NativeAlertUtil::Alert(kNoLevelsTitle, *noLevelsYet).Forget();
    co_await levels.WhenDataReady();
    busy.reset();

    if (Game::Instance().PrettyMaxUnlockedLevelNum() != 1 && V::Conf().ui_enabled) {
        UISystem::Instance().ShowVisualLevelMap().Forget();
        UISystem::Instance().ShowLobby(false, false, true);
        co_return;
    }
    LevelStart(false, false).Forget();
}

Task<> GameManager::LevelStart(bool showStartScreen, bool fromLobby) {
    // Only the gate belongs to the round: once the clouds move, they must finish.
    const bool play = co_await MayStart(showStartScreen);
    if (!play) {
        if (!fromLobby) ExitGameToLobby(false, false).Forget();
        co_return;
    }

    if (UISystem::Instance().IsLobbyOpen()) AudioSystem::StopMusic().Forget();
    if (fromLobby) {
        UISystem::Instance().HideLobby().Forget();
        co_await UISystem::Instance().StartCloudsTransition(true);
        UISystem::Instance().HideVisualLevelMap().Forget();
    }
    try {
        co_await Game::Instance().LevelStart();
    } catch (const std::exception& error) {
        // The rest still runs, so that the player is not left under the clouds.
        Log::Warning(std::string("The level could not be loaded: ") + error.what());
        VantrelAnalytics::Exception("Game_LevelStart", std::current_exception());
        // With no level left standing, the menu lets the player out, and for free.
        Game::Instance().CloseLevel();
        Game::Instance().LevelStarted = false;
    }
    if (fromLobby) co_await UISystem::Instance().StopCloudsTransition();
    UISystem::Instance().ShowGameHud();
    AudioSystem::AutoPlayMusic("game");
    inLevel_ = true;
}

Task<bool> GameManager::MayStart(bool showStartScreen) {
    co_await EndWith(round_);
    bool play = co_await EnsureHaveLivesToPlay();
    if (play && showStartScreen && !InTutorial()) {
        play = co_await UISystem::Instance().ShowLevelStart(false);
    }
    co_return play;
}

Task<bool> GameManager::EnsureHaveLivesToPlay() {
    if (!HasLives()) co_await UISystem::Instance().OpenGetMoreLives();
    co_return HasLives();
}

Task<> GameManager::PlayerDie() {
    // A revive for a level that has closed meanwhile must not reach the next one.
    co_await EndWith(Game::Instance().LevelLifetime());
    co_await EndWith(round_);
    if (V::Conf().ui_enabled && (Game::Instance().RevivesLeft > 0 || InTutorial())) {
        GameCentral::instance().Level_InTrouble(0);
        const bool revive = co_await UISystem::Instance().ShowRevive();
        if (revive) {
            GameCentral::instance().Level_RecoverFromTrouble();
            Game::Instance().Revive();
            co_return;
        }
    }
    if (!InTutorial()) co_await AdsSystem::instance().ShowVideoInterstitial("dont_revive");
    co_await LevelLost();
}

Task<> GameManager::LevelLost() {
    // Not the level's lifetime: the replay closes the level before this goes on.
    co_await EndWith(round_);
    GameCentral::instance().Level_Lost();
    OnLevelLost.Raise(Game::Instance().PrettyLevelNum());
    if (!V::Conf().ui_enabled) {
        LevelStart(false, false).Forget();
        co_return;
    }
    const bool replay = co_await UISystem::Instance().ShowLevelLost(false);
    if (replay) {
        LevelStart(true, false).Forget();
    } else {
        co_await ExitGameToLobby(false, false);
    }
}

Task<> GameManager::LevelWon() {
    co_await EndWith(round_);
    if (!InTutorial()) co_await AdsSystem::instance().ShowVideoInterstitial("on_level_won");
    Game& game = Game::Instance();
    OnLevelWon.Raise(game.PrettyLevelNum());
    if (V::Conf().ui_enabled) {
        const bool playNext = co_await UISystem::Instance().ShowLevelWon(false);
        co_await ExitGameToLobby(true, playNext);
        co_return;
    }

    game.SwitchToNextLevel();
    LevelStart(false, false).Forget();
}

Task<> GameManager::ExitGameToLobby(bool animateToNextLevel, bool autoPlayNextLevel) {
    inLevel_ = false;
    AudioSystem::StopMusic().Forget();
    UISystem::Instance().HideGameHud().Forget();
    Game::Instance().PrepForTransition();
    co_await UISystem::Instance().StartCloudsTransition(false);
    Game::Instance().CloseLevel();
    UISystem::Instance().ShowVisualLevelMap().Forget();
    co_await UISystem::Instance().StopCloudsTransition();
    UISystem::Instance().ShowLobby(animateToNextLevel, autoPlayNextLevel, false);
}

bool GameManager::InLevel() const {
    return inLevel_ || !V::Conf().ui_enabled;
}

void GameManager::EndRound() {
    // Before the windows close, or their results would still be heard.
    round_.Renew();
    UISystem::Instance().CloseLevelWindows();
}

void GameManager::ReplaceLevel(const std::function<void()>& load) {
    EndRound();
    load();
    // A replay's start window stands where the HUD was.
    UISystem::Instance().ShowGameHud();
}

Task<bool> GameManager::GetApprovalToOpenChest(MetaButtonMode mode) {
    switch (mode) {
        case MetaButtonMode::Coin:
            co_return co_await Game::Instance().TrySpendCoins("open_chest", ThemeUtils::ChestdCost(), true);
        case MetaButtonMode::Ad:
            co_return co_await GameCentral::instance().Game_Rewarded("rv_chest");
        case MetaButtonMode::TextOnly:
            co_return TryUseFreeChest();
    }
    co_return false;
}
