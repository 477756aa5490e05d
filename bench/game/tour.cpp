/*
 * Drives the game by clicking its buttons and opening its windows, while the simulated clock runs
 * the frames. stop_ has to be set before the frames of a screen are run, because whoever watches
 * frame starts reads it through Stop() to name them. A wanted level is entered by first getting
 * any level into play and then swapping it; the stored solutions supply the moves for winning it
 * or for a few dashes.
 */
#include "tour.h"

#include <ranges>
#include <stdexcept>
#include <string_view>

#include "config/rc_base.h"
#include "driver/actions.h"
#include "driver/simulation.h"
#include "driver/snapshot.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "screens/ui_system.h"
#include "ui/windows/v_window.h"

namespace {

/// Long enough for a window's opening animation.
constexpr double kLookSec = 1.2;
constexpr double kCloseSec = 0.4;
constexpr int kMaxPressesBetweenLevels = 100;

bool IsPlayerAlive() {
    return PlayerController::instance().IsAlive();
}

/// Presses what leads on: past a video and the won window, out of any offer, and into the next level.
void PressOn() {
    // The order is a ranking, and one call clicks one button at most. On the level start window
    // PlayBtn goes before CloseBtn, since closing it would not lead into the level.
    const char* wayOn = CanvasQuery::Find("LevelStartCanvas") ? "PlayBtn" : "CloseBtn";
    for (const std::string_view button : {"AdCloseBtn", "AdSkipBtn", "ContinueBtn", wayOn, "PlayBtn"}) {
        if (CanvasQuery::Find(button)) return Actions::Click(button);
    }
}

void CloseTopWindow() {
    // Goes from the last canvas shown to the first, past those without a window and past the coins
    // overlay. If none is left, no time is run either.
    for (const Canvas* canvas : Canvas::Shown() | std::views::reverse) {
        auto* window = canvas->GetObject().TryGet<VWindow>();
        if (!window || canvas == UISystem::Instance().CoinsOverlayCanvas.Get()) continue;
        window->Close();
        return Simulation::RunSeconds(kCloseSec);
    }
}

}  // namespace

Tour::Tour(const LaunchOptions& options, App::Mode mode) : app_(options, mode) {
    // The clock and the seed come before the start, so that the game's first steps already depend
    // on them.
    Time::Simulate();
    Random::Seed(1);
    app_.StartGame();
    Game::Instance().TutorialActive.SetValue(false);
    // Held in an optional so that it can be made after the game has started.
    replayer_.emplace();
}

void Tour::VisitEveryWindow() {
    Actions::Until("PrivacyNoticeCanvas");
    Stay("privacy notice", kLookSec);
    Actions::Click("CloseBtn");
    Simulation::RunSeconds(kCloseSec);
    VisitLevelWindows();
    VisitLobbyWindows();

    Actions::Click("PlayBtn");
    Stay("level start", kLookSec);
    // ReachLevel sets no name of its own, so its frames would otherwise count as "level start".
    stop_ = "clouds";
    ReachLevel();
}

void Tour::VisitLevelWindows() {
    Actions::Click("MenuBtn");
    Stay("pause menu", kLookSec);
    Actions::Click("ExitBtn");
    Stay("confirm exit", kLookSec);
    Actions::Click("StayBtn");
    Simulation::RunSeconds(kCloseSec);
    // Leaving the question may bring back the menu behind it, which is closed only if its button
    // is still found.
    if (CanvasQuery::Find("ExitBtn")) CloseTopWindow();

    UISystem& ui = UISystem::Instance();
    ui.ShowRevive().Forget();
    Stay("revive", kLookSec);
    CloseTopWindow();
    ui.ShowLevelLost(true).Forget();
    Stay("level lost", kLookSec);
    CloseTopWindow();

    // The won window is reached by really winning, while the two before it were opened directly.
    Enter(1, "level 1");
    Win(1);
    Actions::Until("LevelWonCanvas");
    Stay("level won", 4);
    Actions::Click("CloseBtn");
    stop_ = "clouds";
    Actions::Until("LobbyCanvas");
    Stay("lobby and map", 5);
}

void Tour::VisitLobbyWindows() {
    const std::pair<const char*, Task<bool> (UISystem::*)()> windows[]{
        {"shop", &UISystem::ShowShop},
        {"missions", &UISystem::ShowMissions},
        {"chest", &UISystem::ShowOpenChest},
        {"more lives", &UISystem::OpenGetMoreLives},
        {"free coins", &UISystem::ShowFreeCoins},
        {"remove ads", &UISystem::ShowRemoveAds},
        {"rate us", &UISystem::ShowRateUs},
        {"level up", &UISystem::ShowLevelUp}};
    for (const auto& [stop, show] : windows) {
        (UISystem::Instance().*show)().Forget();
        Stay(stop, kLookSec);
        CloseTopWindow();
    }

    Actions::Click("SettingsBtn");
    Stay("settings", kLookSec);
    CloseTopWindow();

    // The wheel stays out of the table above because it is not closed: it runs until the prize
    // appears, which is then claimed.
    stop_ = "wheel";
    UISystem::Instance().ShowWheelSpin().Forget();
    Actions::Until("ClaimRewardCanvas");
    Stay("prize", kLookSec);
    Actions::Click("ClaimBtn");
    Simulation::RunSeconds(2);
}

void Tour::Enter(int levelNumber, const std::string& stop) {
    // The way to a level and its loading have names of their own, so that their frames stay out of
    // the figures for `stop`, which is set two frames after the swap.
    stop_ = "between levels";
    ReachLevel();
    stop_ = "level load";
    replayer_->Enter(levelNumber);
    Simulation::RunFrames(2);
    stop_ = stop;
}

void Tour::Win(int levelNumber) {
    // Play returns a text only on failure; the stop in front of it tells where the tour broke off.
    if (const auto failure = replayer_->Play(solutions_.at(levelNumber)))
        throw std::runtime_error(stop_ + ": " + *failure);
}

void Tour::Dash(int levelNumber, int dashes) {
    // Uses the directions of the solution but not its timing: the presses come at a fixed 0.2 s. A
    // solution with fewer dashes simply ends sooner.
    for (const TimedDash& dash : solutions_.at(levelNumber) | std::views::take(dashes)) {
        Replayer::Press(dash.dir);
        Simulation::RunSeconds(0.2);
    }
}

void Tour::SetTheme(const char* key) {
    RCBase::SetValue("theme", key);
}

void Tour::Stay(const std::string& stop, double seconds) {
    stop_ = stop;
    Simulation::RunSeconds(seconds);
}

void Tour::ReachLevel() {
    const auto isInPlay = [] { return IsPlayerAlive() && Game::Instance().IsRunning; };
    // The condition is tried before the first press, so a level already in play is left alone.
    // Each failed wait is followed by one press; after 100 presses, the next failed wait throws
    // with a picture of the screen's state in words.
    for (int presses = 0; !Simulation::RunUntil(isInPlay, 0.5); ++presses) {
        if (presses == kMaxPressesBetweenLevels)
            throw std::runtime_error("no level began; on screen: " + TakeSnapshot().dump());
        PressOn();
    }
}
