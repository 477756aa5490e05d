/*
 * Shows the player's progress in the lobby and passes its buttons on to the game and the UI
 * system. Awake makes the bindings that keep the labels current, while OnEnable refreshes what is
 * not bound and starts the life timer. Update watches for a changed number of stages. CountDots
 * animates the level bar, books the score and, on a level-up, shows the window before filling the
 * bar again.
 */
#include "screens/lobby_canvas.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "screens/map/level_map_canvas.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/level_up_system.h"
#include "screens/missions/missions_system.h"
#include "screens/notification_alert.h"
#include "screens/readouts.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr int kFirstLevelWithShopAlert = 4;
constexpr int kDeveloperKeyDots = 100;

void FollowOnMap() {
    // The map may not be on screen, and then there is nothing to move.
    if (LevelMapCanvas* map = UISystem::Instance().ShownLevelMap()) map->GlideToCurrentLevel();
}

}  // namespace

void LobbyCanvas::Awake() {
    VWindow::Awake();
    GameRegenSystem& regen = GameRegenSystem::Instance();
    BindNumber(*CoinsText, V::State().Coins);
    BindNumber(*LivesText, regen.Lives().Value);
    BindNumber(*FreeChestsAlert, regen.Chests().Value);
    BindNumber(*FreeShieldAlert, regen.FreeShieldReminder().Value);
    // The new value is ignored because the alert also depends on the unlocked stage, which
    // UpdateShopAlert checks.
    regen.FreeCoinsdReminder().Value.Bind(*this, [this](int) { UpdateShopAlert(); });
    BindNumber(*CompletedMissionsAlert, MissionsSystem::Instance().NumClaimableMissions);
    BindNumber(*LevelText, LevelUpSystem::Instance().Level);
    // The arrows, the walk and the map's buttons all change the stage that Play starts.
    Game::Instance().curr_level_idx.OnChangeNoParams.Subscribe(*this, [this] { UpdateCurrentLevelInfo(); });
}

void LobbyCanvas::OnEnable() {
    VWindow::OnEnable();
    AudioSystem::Play("ui-window-open");
    AudioSystem::AutoPlayMusic("lobby");
    // The bar is set here rather than bound, so a change of score does not move it ahead of the
    // animation in CountDots.
    ProgressSlider->SetValue(LevelUpSystem::Instance().ProgressRatio());
    UpdateTimer().Forget();
    UpdateTutorualHiddenElements();
}

void LobbyCanvas::OnDisable() {
    VWindow::OnDisable();
    lobbyOpen_ = false;
}

void LobbyCanvas::Update() {
    // A reloaded sheet may have added a next stage, or taken it away.
    const int numLevels = Game::Instance().NumLevels();
    // The exchange stores the new count and yields the old one, so a change refreshes the stage
    // info once and not on every frame.
    if (std::exchange(shownNumLevels_, numLevels) != numLevels) UpdateCurrentLevelInfo();
    if (Input::GetKeyDown(Key::D)) CountDots(kDeveloperKeyDots).Forget();
}

Task<> LobbyCanvas::UpdateTimer() {
    // This ends the endless loop below when the window stops showing. Without it, each OnEnable
    // would leave one more loop running.
    co_await EndWith(Showing());
    while (true) {
        NextLifeTimerText->text = GameRegenSystem::Instance().Lives().TimeToNextRegenStr();
        co_await AsyncUtils::WaitForSeconds(1);
    }
}

void LobbyCanvas::UpdateCurrentLevelInfo() {
    Game& game = Game::Instance();
    LevelNumText->text = "Stage " + game.PrettyLevelNumStr();

    ShowStars({LevelStar1, LevelStar2, LevelStar3}, game.CurrentLevelData().StarsCollected);

    const auto setArrow = [this](Button& button, Image& image, bool usable) {
        button.interactable = usable;
        image.color = usable ? Colors::kWhite : GrayedOutColor;
    };
    const int stage = game.PrettyLevelNum();
    setArrow(*PrevLevelButton, *PrevLevelImage, stage > 1);
    // With 10 stages of which 6 are unlocked, the arrow works on stage 5 and is grey on stage 6.
    // If only 4 stages exist, it stops at 4.
    setArrow(*NextLevelButton, *NextLevelImage,
             stage < std::min(game.NumLevels(), game.PrettyMaxUnlockedLevelNum()));
}

void LobbyCanvas::UpdateShopAlert() {
    // Before stage 4 is unlocked the alert shows 0, whatever the reminder holds.
    const bool due = Game::Instance().PrettyMaxUnlockedLevelNum() >= kFirstLevelWithShopAlert;
    ShopAlert->SetValue(due ? GameRegenSystem::Instance().FreeCoinsdReminder().Value.Value() : 0);
}

void LobbyCanvas::UpdateTutorualHiddenElements() {
    // The flag is read once and not bound, so this has to be called again after it changes, as
    // CompleteTutorial does.
    const bool shown = !Game::Instance().TutorialActive.Value();
    for (const Ref<GameObject>& object : TutorialHiddenObjects) object->SetActive(shown);
}

void LobbyCanvas::CompleteTutorial() {
    Game::Instance().TutorialActive.SetValue(false);
    UpdateTutorualHiddenElements();
}

Task<> LobbyCanvas::CountDots(int dotsCollected) {
    if (dotsCollected <= 0) co_return;
    LevelUpSystem& levelUp = LevelUpSystem::Instance();
    const auto fillTo = [this](float ratio) {
        // Dots that reach past the level give a ratio above 1, such as 1.3, and the bar then stops
        // at full.
        return ProgressSlider->TweenValue(std::min(ratio, 1.0f), CountDotsDuration).SetEase(Ease::Linear);
    };

    AudioSystem::Play(kBarFillingSound);
    // The ratio is worked out before AddScore, so the bar fills towards the end of the level the
    // player is still in.
    co_await TweenExtensions::GetAwaiter(fillTo(levelUp.GetProgressRatioWithExtraScore(dotsCollected)));
    AudioSystem::Stop(kBarFillingSound);
    // Without a level-up the bar already stands where it belongs.
    if (!levelUp.AddScore(dotsCollected)) co_return;

    TweenExtensions::ScaleUpAndBack(LevelText->GetObject(), LevelUpScale, LevelUpDuration);
    co_await HandleLevelUpMessages();
    // The bar starts over for the new level once the window's task is done. This second filling is
    // not awaited, so CountDots ends while it still runs.
    ProgressSlider->SetValue(0);
    fillTo(levelUp.ProgressRatio());
}

Task<> LobbyCanvas::HandleLevelUpProgress() {
    return CountDots(Game::Instance().dotsCollectedInLevel);
}

Task<> LobbyCanvas::HandleLevelUpMessages() {
    co_await UISystem::Instance().ShowLevelUp();
}

void LobbyCanvas::ClickPlay() {
    GameManager::Instance().LevelStart(true, true).Forget();
}

void LobbyCanvas::ClickLives() {
    UISystem::Instance().OpenGetMoreLives().Forget();
}

Task<> LobbyCanvas::ClickOpenChest() {
    co_await UISystem::Instance().ShowOpenChest();
}

Task<> LobbyCanvas::ClickFreeShield() {
    // The reminder is cleared before the video, so the alert goes away even if no reward follows.
    // The shield is added only when the call reports success.
    GameRegenSystem::Instance().FreeShieldReminder().Value.SetValue(0);
    if (!co_await GameCentral::instance().Game_Rewarded("free_shield")) co_return;
    UIUtils::PlayGetItemSound();
    GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield);
}

Task<> LobbyCanvas::ClickCoins() {
    co_await UISystem::Instance().ShowShop();
}

Task<> LobbyCanvas::ClickShop() {
    co_await UISystem::Instance().ShowShop();
    // Clearing waits until ShowShop has finished, and the binding made in Awake then brings the
    // alert to 0. ClickCoins opens the same shop but leaves the reminder alone.
    GameRegenSystem::Instance().FreeCoinsdReminder().Value.SetValue(0);
}

Task<> LobbyCanvas::ClickMissions() {
    co_await UISystem::Instance().ShowMissions();
}

void LobbyCanvas::ClickNextLevel() {
    // The switch comes first because the map glides to whichever stage is current.
    Game::Instance().SwitchToNextLevel();
    FollowOnMap();
}

void LobbyCanvas::ClickPrevLevel() {
    Game::Instance().SwitchToPrevLevel();
    FollowOnMap();
}
