/*
 * Takes the player from the opening of the lobby to the next stage. SetData launches LobbyEnter,
 * which works through its steps in a fixed order with UI input held off: progress, tutorial
 * visits, the move to the next stage, an automatic start. Some steps test the stage number before
 * the move and others after it, so the order decides which of them run. lobbyOpen_ is set last and
 * keeps SetData from starting the sequence again.
 */
#include "engine/canvas/button.h"
#include "engine/tween/tweens.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "monetisation/iap_system.h"
#include "screens/lobby_canvas.h"
#include "screens/map/level_map_canvas.h"
#include "screens/ui_system.h"
#include "services/audio/audio_system.h"
#include "ui/screens/ui_input_off.h"
#include "ui/tween/tween_extensions.h"

#include <utility>
#include <vector>

namespace {

constexpr int kShopTutorialStage = 1;
constexpr int kMissionsTutorialStage = 2;
constexpr int kFirstStageAfterTutorial = 3;
constexpr float kVisitDelaySec = 0.2f;
constexpr float kPlayTutorialDelaySec = 0.1f;
constexpr float kFlyDelaySec = 0.1f;

/// Disables a window's buttons, all but one, for the length of a scope.
class ButtonsOff {
public:
    ButtonsOff(const GameObject& window, const GameObject& spared) {
        for (Button* button : window.FindAllInChildren<Button>()) {
            // The exchange yields the old flag, so a button that was already off is not recorded
            // and stays off when the scope ends.
            if (&button->GetObject() != &spared && std::exchange(button->interactable, false)) {
                disabled_.emplace_back(button);
            }
        }
    }
    ButtonsOff(const ButtonsOff&) = delete;
    ButtonsOff& operator=(const ButtonsOff&) = delete;
    ~ButtonsOff() {
        for (const Ref<Button>& button : disabled_) {
            if (button) button->interactable = true;
        }
    }

private:
    std::vector<Ref<Button>> disabled_;
};

bool InTutorial() {
    return Game::Instance().TutorialActive.Value();
}

bool InTutorialAt(int stage) {
    return InTutorial() && Game::Instance().PrettyLevelNum() == stage;
}

/// A sheet that ends before the tutorial does ends the tutorial with it.
bool IsPastTutorial() {
    // On a sheet of 2 levels the stage may never reach 3, but an unlocked number of 3 exceeds the
    // 2 and counts as past the tutorial.
    const Game& game = Game::Instance();
    return game.PrettyLevelNum() >= kFirstStageAfterTutorial ||
           game.PrettyMaxUnlockedLevelNum() > game.NumLevels();
}

bool IsRemoveAdsOfferDue() {
    return Game::Instance().PrettyLevelNum() == V::Conf().remove_ads_notice_level_num &&
           !IAPSystem::instance().NoAdsMarkedAsPurchased();
}

bool CanBePressed(const GameObject& target) {
    const Button* button = target.FindInChildren<Button>();
    return button && button->IsActiveAndEnabled() && button->interactable;
}

}  // namespace

void LobbyCanvas::SetData(bool animateToNextLevel, bool autoPlayNextLevel, bool initialOpen) {
    if (!lobbyOpen_) LobbyEnter(animateToNextLevel, autoPlayNextLevel, initialOpen).Forget();
}

Task<> LobbyCanvas::LobbyEnter(bool animateToNextLevel, bool autoPlayNextLevel, bool /*initialOpen*/) {
    co_await EndWith(Showing());
    UISystem& ui = UISystem::Instance();
    {
        // Lives until the closing brace, so that its hold on input is over before PlayTutorial
        // asks for a press.
        const UIInputOff inputOff;
        UpdateCurrentLevelInfo();
        UpdateShopAlert();
        co_await WaitForOpened();
        co_await HandleLevelUpProgress();

        // Both tests come before the move below: an entry that goes from stage 1 to 2 visits the
        // shop and leaves the missions for later.
        if (InTutorialAt(kShopTutorialStage)) co_await TutorialVisit(ShopBtn, ui.ShopCanvas);
        if (InTutorialAt(kMissionsTutorialStage)) co_await TutorialVisit(MissionsBtn, ui.MissionCanvas);
        if (animateToNextLevel) {
            co_await MoveToNextLevel();
            if (IsRemoveAdsOfferDue()) co_await ui.ShowRemoveAds();
        }
        // Tested before CompleteTutorial, so the entry that ends the tutorial does not start the
        // stage by itself.
        if (autoPlayNextLevel && !InTutorial()) ClickPlay();
        if (IsPastTutorial()) CompleteTutorial();
    }
    if (InTutorial()) co_await PlayTutorial();
    // The lobby may have been hidden during the waits. False then lets the next SetData run the
    // sequence.
    lobbyOpen_ = IsActiveAndEnabled();
}

Task<> LobbyCanvas::TutorialVisit(Ref<GameObject> button, Ref<Canvas> window) {
    co_await EndWith(Showing());
    co_await AsyncUtils::WaitForSeconds(kVisitDelaySec);
    // Leaves before input is switched on, so that the enabling and disabling below stay paired
    // within LobbyEnter's guard.
    if (!CanBePressed(*button)) co_return;

    UISystem& ui = UISystem::Instance();
    ui.EnableUIInput();
    // Waiting from before the press, since the hand takes a moment to leave.
    const Task<> visit = ui.WaitForOpenAndClose(window);
    co_await ui.TutorialAction(GetObject(), button);
    co_await visit;
    ui.DisableUIInput();
}

Task<> LobbyCanvas::MoveToNextLevel() {
    LevelMapCanvas* map = UISystem::Instance().ShownLevelMap();
    // FlyToNextLevel switches the stage itself in mid-flight. Going on to the switch below as well
    // would advance it twice.
    if (!map) return FlyToNextLevel();
    Game::Instance().SwitchToNextLevel();
    const int stage = Game::Instance().PrettyLevelNum();
    return map->HasLevelButton(stage) ? map->AnimateToLevel(stage) : Task<>();
}

Task<> LobbyCanvas::FlyToNextLevel() {
    GameObject& group = *LevelGroupFly;
    const Sequence flight =
        Sequence(*this)
            .AppendInterval(kFlyDelaySec)
            .AppendCallback([] { AudioSystem::Play("ui-new-level-unlocked"); })
            .Append(Tweens::LocalMoveX(group, -FlyDistance, FlyDuraiton).SetEase(Ease::InQuad))
            .AppendCallback([this] {
                // The stage changes while the group is out at -1000. The group then jumps to 1000
                // and slides back to 0 with the new stage.
                Game::Instance().SwitchToNextLevel();
                LevelGroupFly->localPosition.x = FlyDistance;
            })
            .Append(Tweens::LocalMoveX(group, 0, FlyDuraiton).SetEase(Ease::OutQuad));
    return TweenExtensions::GetAwaiter(flight);
}

Task<> LobbyCanvas::PlayTutorial() {
    co_await EndWith(Showing());
    // The map's blur lies under the lobby, and the shop would repeat its lesson and its gift at every visit.
    const ButtonsOff onlyPlay(GetObject(), *PlayBtn);
    co_await AsyncUtils::WaitForSeconds(kPlayTutorialDelaySec);
    if (IsLeaving()) co_return;
    if (LevelMapCanvas* map = UISystem::Instance().ShownLevelMap()) {
        co_await map->PlayButtonTutorial();
    } else if (CanBePressed(*PlayBtn)) {
        co_await UISystem::Instance().TutorialAction(GetObject(), PlayBtn);
    }
}
