/*
 * Turns key presses into shortcuts for steering a running game, and puts further actions on the
 * admin canvas as buttons. `Update` polls the keys; those that end or replace a level go through
 * `GameManager`, so that the loop knows of the change, while those for dots, stars and the enemy
 * freeze act on the counters and flags directly and do not ask for a level in play. The buttons
 * bypass the loop too and work on coins, powerups, ads and progress.
 */
#include <functional>

#include "engine/input/input.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "monetisation/ads_system.h"
#include "monetisation/store_review_system.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/stars_system.h"
#include "ui/devpanel/admin_canvas.h"

namespace {

constexpr int kStarsPerLevel = 3;
constexpr size_t kFingersToLeaveTutorial = 5;
constexpr int kAddedPowerupStock = 5;
constexpr int kGodModeLevelIdx = 99999;
constexpr int kGodModeCoins = 100000;
constexpr int kGodModeRevives = 100;

// The range is fixed at the call, because `curr` is a copy that `action` cannot move: 7 dots of 10
// give three calls, and a count already at `max` gives none.
void DoToMax(int curr, int max, const std::function<void()>& action) {
    for (int i = curr; i < max; ++i) action();
}

}  // namespace

// A key that wins, loses, loads or leaves a level first ends the loop's round with the level in play, so that
// no window of that level stays behind. Where no level is in play (the lobby, the clouds between), those keys
// find nothing to act on, and Q only ends the tutorial.
void Game::Update() {
    PlayerController& player = PlayerController::instance();
    StarsSystem& stars = StarsSystem::Instance();
    GameManager& loop = GameManager::Instance();
    // Taken once, before any key acts, so that several keys pressed in one frame are judged by the
    // same answer.
    const bool inLevel = loop.InLevel();
    // A level whose load failed still counts as in play but has no root, and so no goal to reach.
    if (Input::GetKeyDown(Key::W) && inLevel && currLevelRootGO) {
        loop.EndRound();
        GoalReached(player.GetPos()).Forget();
    }
    // A dead or hidden player has nothing left to lose.
    if (Input::GetKeyDown(Key::L) && inLevel && player.IsAlive() && player.IsPlayerVisible()) {
        loop.EndRound();
        ResumeGameplay();  // a shield may save him
        player.PlayerDie(true);
    }
    // `LoadLevel` clamps the index, so N on the last level and P on the first simply load the same
    // level again.
    if (Input::GetKeyDown(Key::N) && inLevel) loop.ReplaceLevel([this] { LoadNextLevel(); });
    if (Input::GetKeyDown(Key::P) && inLevel) loop.ReplaceLevel([this] { LoadPrevLevel(); });
    if (Input::GetKeyDown(Key::R) && inLevel) loop.ReplaceLevel([this] { RestartLevel().Forget(); });
    // The next load clears the flag, so a freeze never carries over into another level.
    if (Input::GetKeyDown(Key::F)) SetEnemyFreezeMode(!EnemyFreezeModeActive);
    if (Input::GetKeyDown(Key::D)) {
        // Each missing dot is counted singly, so that `OnDotCollected` is raised for every one;
        // the dots on the map stay where they are.
        DoToMax(dotsCollectedInLevel, maxDotsInLevel, [this] { DotOrCoinCollected(); });
    }
    if (Input::GetKeyDown(Key::S)) {
        DoToMax(stars.CurrStarsCollectedInLevel, kStarsPerLevel, [&stars] { stars.StarCollected(); });
    }
    if (Input::GetKeyDown(Key::X) && inLevel) loop.ReplaceLevel([this] { LoadPlaygroundLevel(); });

    // Exactly five fingers count, not five or more. The touch way out also needs a running
    // tutorial and `ForceDev`, while Q needs neither.
    const bool leaveByTouch = Input::Touches().size() == kFingersToLeaveTutorial && TutorialActive.Value() &&
                              InfraState::Instance().ForceDev.Value();
    if (Input::GetKeyDown(Key::Q) || leaveByTouch) {
        TutorialActive.SetValue(false);
        if (inLevel) {
            loop.EndRound();
            // Nothing may end the level a second time on the way out.
            PauseGameplay();
            // `ExitGameToLobby` closes the level only after its clouds transition, so the player
            // is hidden here at once.
            player.HidePlayer();
            loop.ExitGameToLobby(false, false).Forget();
        }
    }
}

void Game::RegisterAdminMembers() {
    const auto button = [this](const char* name, void (Game::*action)()) {
        // The operation is called long after this helper has returned, so it holds its own copy of
        // `action`. The arguments from the canvas are ignored.
        return AdminOperation{name, [this, action](const AdminArguments&) { (this->*action)(); }};
    };
    AdminCanvas::instance().ScanAdminMembers(*this, {.operations = {
                                                         button("ShowInterstitial", &Game::ShowInterstitial),
                                                         button("ShowRewarded", &Game::ShowRewarded),
                                                         button("ShowBanner", &Game::ShowBanner),
                                                         button("AddPowerups", &Game::AddPowerups),
                                                         button("GodMode", &Game::GodMode),
                                                         button("RatingRequest", &Game::RatingRequest),
                                                     }});
}

void Game::ShowInterstitial() {
    AdsSystem::instance()
        .ShowVideo(AdType::VideoInterstitial, "admin", 0, /*bypassSafeguards=*/true)
        .Forget();
}

void Game::ShowRewarded() {
    AdsSystem::instance().ShowVideo(AdType::VideoRewarded, "admin", 0, /*bypassSafeguards=*/true).Forget();
}

void Game::ShowBanner() {
    AdsSystem::instance().ShowBanner("admin");
}

void Game::AddPowerups() {
    GamePowerupsSystem& powerups = GamePowerupsSystem::Instance();
    if (powerups.itemsList().size() != 1) return;
    for (const PowerupType type : {PowerupType::Magnet, PowerupType::Freeze, PowerupType::CoinAddict}) {
        powerups.InitPowerup(type, kAddedPowerupStock, GamePowerupsSystem::kEffectDurationSec, true);
    }
}

// Coins are added, so a second press brings another 100000, while the level index and the revives
// are set and stay the same. The new revive maximum reaches `RevivesLeft` with the next load.
void Game::GodMode() {
    max_unlocked_level_idx.SetValue(kGodModeLevelIdx);
    V::State().Coins.Add(kGodModeCoins);
    V::State().MaxRevives.SetValue(kGodModeRevives);
    AdsSystem::instance().DisableAdsForever();
}

void Game::RatingRequest() {
    StoreReviewSystem::instance().RequestRatingIfNeeded(std::nullopt, /*force=*/true).Forget();
}
