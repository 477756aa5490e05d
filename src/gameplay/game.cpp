/*
 * Steers the course of a level through flags that enemies and other components poll. Death and
 * victory take the same path: powerups are switched off, the ending plays out for a while,
 * `IsRunning` is cleared and `GameManager` takes over. A revive or a newer ending cancels an
 * ending that is still playing out. The stored level index counts from 0 and is passed on as a
 * number from 1, once the level data is ready.
 */
#include "gameplay/game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "gameplay/game_manager.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/themes/game_visuals.h"
#include "gameplay/themes/theme_so.h"
#include "screens/meta/game_powerups_system.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"

namespace {

constexpr float kDeathDelaySec = 1.2f;
constexpr float kGoalDelaySec = 1;
constexpr float kGoalEffectSec = 5;

}  // namespace

Game::Game()
    : TutorialActive("toturial_active", [] { return V::Conf().tutorial; }),
      DoubleCoinActive("double_coin"),
      curr_level_idx("game.curr_level_num"),
      max_unlocked_level_idx("game.max_unlocked_level_num") {}

void Game::SingletonAwake() {
    Singleton::SingletonAwake();
    LoadLevelData();
    BindActiveLevel().Forget();
}

// A stored index may lie beyond the sheet, and the level map would record that level as played.
Task<> Game::BindActiveLevel() {
    // If the sheet were still empty, the clamp below would overwrite the player's stored level
    // with 0.
    co_await LevelGenerator::Instance().WhenDataReady();
    // The lower bound of 0 keeps the clamp's range valid for an empty sheet, where the last index
    // would be -1. With 50 levels, a stored 60 becomes 49.
    const int lastIdx = std::max(NumLevels() - 1, 0);
    const int storedIdx = curr_level_idx.Value();
    if (storedIdx < 0 || storedIdx > lastIdx) curr_level_idx.SetValue(std::clamp(storedIdx, 0, lastIdx));
    curr_level_idx.Bind(*this, [this](int idx) {
        // `SetCurrLevel` takes any number, and the next load clamps it the same way.
        const int inSheet = std::clamp(idx, 0, std::max(NumLevels() - 1, 0));
        InfraState::Instance().ActiveLevelSetLevelNum.SetValue(inSheet + 1);
    });
}

void Game::Start() {
    GamePowerupsSystem& powerups = GamePowerupsSystem::Instance();
    powerups.OnPowerupActivated.Subscribe(*this,
                                          [this](PowerupType type) { InstanceOnOnPowerupActivated(type); });
    powerups.OnPowerupDeactivated.Subscribe(
        *this, [this](PowerupType type) { InstanceOnOnPowerupDeactivated(type); });
    RegisterAdminMembers();
    GameCentral::instance().Game_Ready();
}

const ThemeSO& Game::theme() {
    return GameVisuals::Instance().Theme();
}

GameObject* Game::ItemAt(Cell cell) const {
    const auto item = cellToItemMap.find(cell);
    return item == cellToItemMap.end() ? nullptr : item->second.Get();
}

void Game::LevelInteraction() {
    // Called on every move, so only the first of a life may set the start time; otherwise each
    // move would push the enemies' start further back.
    if (LevelStarted) return;
    LevelStarted = true;
    levelStartTime_ = Time::Now();
    GameCentral::instance().Level_Start();
}

bool Game::EnemiesActiveWithLevelStartDelay() const {
    // With a first move at second 10 and a delay of 2, the enemies act from second 12. A revive
    // clears `LevelStarted`, so the delay begins again with the next move.
    return EnemiesActive() && LevelStarted && Time::Now() >= levelStartTime_ + EnemiesDelayFromLevelStart;
}

void Game::SetEnemyFreezeMode(bool freezeActive) {
    // The exchange yields the former value, so listeners hear only of real changes.
    if (std::exchange(EnemyFreezeModeActive, freezeActive) != freezeActive) {
        EnemyFreezeModeChanged.Raise(freezeActive);
    }
}

Task<> Game::PlayerDie(Vec2 /*pos*/) {
    // A developer key that ends the round meanwhile leaves no revive or lost window to come.
    co_await EndWith(GameManager::Instance().Round());
    AudioSystem::Play("level-player-die");
    GameStopPlayerDieOrGoalReached();
    co_await PlayOutEnding(kDeathDelaySec);  // enemies keep moving meanwhile
    // Not reached if a revive cancels the ending, since the wait above then never finishes.
    GameManager::Instance().PlayerDie().Forget();
}

Task<> Game::GoalReached(Vec2 pos) {
    // A developer key that ends the round meanwhile leaves no won window to come.
    co_await EndWith(GameManager::Instance().Round());
    PlayerController& player = PlayerController::instance();
    GameCentral::instance().Level_Won();
    player.HidePlayer();
    AudioSystem::Play("level-goal-reached");
    GameStopPlayerDieOrGoalReached();
    if (goalGO) goalGO->Destroy();
    if (const ObjectTemplate& effect = theme().GoalReachEffect) {
        effect.Instantiate({currLevelRootGO.Get(), pos, player.currMoveQuaternion()})
            .DestroyAfter(kGoalEffectSec);
    }
    // Recorded before the wait, so the win counts even if the level closes while the ending plays.
    RecordWin();
    if (!currLevelRootGO) co_return;  // nothing is left to play out
    co_await PlayOutEnding(kGoalDelaySec);
    GameManager::Instance().LevelWon().Forget();
}

Task<> Game::PlayOutEnding(float seconds) {
    // Renewing ends an older wait, and must come before this one is tied to `ending_`, or it would
    // cancel itself.
    ending_.Renew();
    co_await EndWith(ending_);
    co_await AsyncUtils::WaitForSeconds(seconds);
    // Cleared only after the wait, so the world keeps moving during the ending.
    IsRunning = false;
}

void Game::Revive() {
    // Cancels a death that still plays out; otherwise its wait would stop play again shortly after
    // the revive.
    ending_.Renew();
    --RevivesLeft;
    AudioSystem::Play("level-revive");
    IsRunning = true;
    ReviveUsedInCurrentLevel = true;
    LevelStarted = false;
    PlayerController::instance().RevivePlayer();
    // Raised last, because listeners rely on the player being back: the flood measures its retreat
    // from the revived player's position.
    OnRevive.Raise();
}

void Game::GameStopPlayerDieOrGoalReached() {
    GamePowerupsSystem::Instance().DeactivateAnyPowerups();
}

void Game::SetPowerupMode(PowerupType type, bool active) {
    switch (type) {
        case PowerupType::Shield:
            if (active) {
                PlayerController::instance().ActivateShield();
            } else {
                PlayerController::instance().DeactivateShield(false);
            }
            return;
        case PowerupType::Magnet:
            CoinMagnetModeActive = active;
            return;
        case PowerupType::Freeze:
            EnemyFreezeModeActive = active;
            return;
        case PowerupType::CoinAddict:
            CoinAddictModeActive = active;
            return;
    }
    // Each listed type returns above, so only a value outside the four gets here.
    throw std::out_of_range("Argument out of range: type");
}
