#include "screens/windows/game_hud_canvas.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/stars_system.h"
#include "screens/readouts.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "screens/windows/gamehud_powerup_item.h"
#include "services/lifecycle/game_central.h"
#include "ui/windows/physics_freeze.h"

namespace {

constexpr int kShieldLessonLevel = 2;
constexpr float kShieldLessonDelaySec = 0.5f;

/// From a death, the goal or an exit until the revive or the next level.
bool IsLevelEnding() {
    const PlayerController& player = PlayerController::instance();
    return Game::Instance().currLevelRootGO && !(player.IsAlive() && player.IsPlayerVisible());
}

Task<bool> AskWhetherToLeave() {
    // Between the menu and the exit confirmation, a developer key may end the round.
    co_await EndWith(GameManager::Instance().Round());
    const PhysicsFreeze freeze;
    if (!co_await UISystem::Instance().ShowGameMenu()) co_return false;
    co_return co_await UISystem::Instance().ShowConfirmExit(Game::Instance().LevelStarted);
}

/// Set for as long as the scope lasts, also when its routine is dropped.
class InMenu {
public:
    explicit InMenu(bool& flag) : flag_(flag) { flag_ = true; }
    InMenu(const InMenu&) = delete;
    InMenu& operator=(const InMenu&) = delete;
    ~InMenu() { flag_ = false; }

private:
    bool& flag_;
};

Task<> LeaveLevel() {
    // Time runs again: a dash under way or a bullet must not end the level a second time.
    PlayerController::instance().HidePlayer();
    if (Game::Instance().LevelStarted) {
        GameCentral::instance().Level_Quit();
        co_await GameManager::Instance().LevelLost();
    } else {
        co_await GameManager::Instance().ExitGameToLobby(false, false);
    }
}

}  // namespace

Task<> GameHudCanvas::ClickMenu() {
    if (inMenu_ || IsLevelEnding()) co_return;
    // A developer key that replaces or leaves the level drops this, and the menu with it.
    co_await EndWith(GameManager::Instance().Round());
    Game::Instance().PauseGameplay();
    bool leave = false;
    {
        const InMenu inMenu(inMenu_);
        leave = co_await AskWhetherToLeave();
    }
    if (leave) {
        co_await LeaveLevel();
    } else {
        Game::Instance().ResumeGameplay();
    }
}

void GameHudCanvas::ClickShield() {
    GamePowerupsSystem::Instance().TryActivatePowerup(PowerupType::Shield);
}

void GameHudCanvas::UpdateStars(int /*count*/) {
    ShowStars({Stars1, Stars2, Stars3}, StarsSystem::Instance().CurrStarsCollectedInLevel);
}

void GameHudCanvas::Start() {
    BindNumber(*CoinsCount, V::State().Coins);
    StarsSystem::Instance().OnCurrStarsInLevelChanged.Subscribe(*this,
                                                                [this](int count) { UpdateStars(count); });
    UpdateStars(0);

    GamePowerupsSystem& powerups = GamePowerupsSystem::Instance();
    powerups.OnPowerupActivated.Subscribe(*this, [this](PowerupType type) { StartActivePowerup(type); });
    powerups.OnPowerupDeactivated.Subscribe(*this, [this](PowerupType) { StopActivePowerup(); });
}

void GameHudCanvas::OnEnable() {
    VWindow::OnEnable();
    const bool inTutorial = Game::Instance().TutorialActive.Value();
    const int level = Game::Instance().PrettyLevelNum();
    for (const Ref<GameObject>& object : HiddenInTutorial) object->SetActive(!inTutorial);
    StopActivePowerup();
    Powerups->SetActive(!inTutorial || level >= kShieldLessonLevel);

    const auto& items = GamePowerupsSystem::Instance().itemsList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Powerups->Children().at(i)->Get<GamehudPowerupItem>().SetData(*items[i]);
    }
    if (inTutorial && level == kShieldLessonLevel) TeachShield().Forget();
}

void GameHudCanvas::OnDisable() {
    StopActivePowerup();
    VWindow::OnDisable();
}

Task<> GameHudCanvas::TeachShield() {
    co_await EndWith(Showing());
    PlayerController::instance().InputAllowed = false;
    co_await AsyncUtils::WaitForSeconds(kShieldLessonDelaySec);
    // A player who has pressed it already has no button left to be shown.
    if (ShieldBtn->ActiveInHierarchy()) {
        co_await UISystem::Instance().TutorialAction(
            GetObject(), ShieldBtn, {.opacity = 0.5f, .handOrient = TutorialHandOriendtation::Top});
    }
    PlayerController::instance().InputAllowed = true;
}

void GameHudCanvas::StartActivePowerup(PowerupType type) {
    PowerupTimerArea->SetActive(true);
    Powerups->SetActive(false);
    PowerupIcon->sprite = UIUtils::Instance().GetPowerupSprite(type);
    powerupSeq_.Kill();
    PowerupSlider->SetValue(1);
    powerupSeq_ = PowerupSlider->TweenValue(0, GamePowerupsSystem::Instance().Get(type).EffectDuration)
                      .SetEase(Ease::Linear);
}

void GameHudCanvas::StopActivePowerup() {
    powerupSeq_.Kill();
    PowerupTimerArea->SetActive(false);
    Powerups->SetActive(true);
}
