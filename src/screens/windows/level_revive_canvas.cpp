/*
 * Offers a revive for coins or a video against a countdown, and closes with whether the player
 * goes on. A successful payment, a watched video and a countdown that runs out all meet in Revive,
 * which plays the outcome and then closes the window. In the tutorial no countdown runs, and the
 * tutorial button replaces the usual ones.
 */
#include "screens/windows/level_revive_canvas.h"

#include <string>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "foundation/async/async_utils.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/ui_system.h"
#include "services/audio/audio_system.h"
#include "services/lifecycle/game_central.h"
#include "ui/screens/ui_input_off.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSec = 0.3f;
constexpr float kFadeSec = 0.5f;
constexpr float kLingerSec = 0.7f;

}  // namespace

Task<> LevelReviveCanvas::ClickWatchAd() {
    co_await EndWith(Showing());
    // Stopped before the video starts, or TimeOut could refuse the revive while it plays. A
    // refused video leaves the window open with the countdown stopped.
    countdownSeq_.Kill();
    if (co_await GameCentral::instance().Game_Rewarded("revive")) co_await Revive(true);
}

Task<> LevelReviveCanvas::ClickSpendCoins() {
    co_await EndWith(Showing());
    // Stopped for the same reason: the purchase may take longer than the time that is left.
    countdownSeq_.Kill();
    if (co_await Game::Instance().TrySpendCoins("revive", ThemeUtils::ReviveCost(), true)) {
        co_await Revive(true);
    }
}

void LevelReviveCanvas::OnEnable() {
    VWindow::OnEnable();
    const Game& game = Game::Instance();
    const bool inTutorial = game.TutorialActive.Value();

    BackgroundBtn->SetEnabled(!inTutorial);
    CoinsBtn->SetActive(!inTutorial);
    AdBtn->SetActive(!inTutorial);
    CloseBtn->SetActive(!inTutorial);
    RevivesLeftText->GetObject().SetActive(!inTutorial);
    TutorialBtn->SetActive(inTutorial);
    TimerImage->SetEnabled(!inTutorial);
    if (!inTutorial) StartCountdown();

    ReviveCostText->text = std::to_string(ThemeUtils::ReviveCost());
    ShowRevivesLeft(game.RevivesLeft);
    // An earlier refusal has faded them.
    RevivesLeftText->color = Colors::kWhite;
    HeartImage->color = Colors::kWhite;
}

void LevelReviveCanvas::StartCountdown() {
    TimerImage->fillAmount = 1;
    // Linear easing keeps the fill equal to the share of time left, so half of it remains after
    // half of TimerDuration.
    countdownSeq_ =
        Sequence(Showing())
            .Append(
                Tweens::Field(*TimerImage, TimerImage->fillAmount, 0, TimerDuration).SetEase(Ease::Linear))
            .AppendCallback([this] { TimeOut(); });
}

void LevelReviveCanvas::TimeOut() {
    AudioSystem::Play("ui-revive-outoftime");
    Revive(false).Forget();
}

Task<> LevelReviveCanvas::Revive(bool revive) {
    co_await EndWith(Showing());
    // Held until the routine ends, so that no further click comes in during the animation and the
    // pause before closing.
    const UIInputOff inputOff;
    countdownSeq_.Kill();
    AudioSystem::Play(revive ? "ui-revive" : "ui-revive-fail");

    if (revive) {
        // Only the text runs ahead here: with 3 revives left it shows 2, while the game's own
        // count is not changed in this window.
        ShowRevivesLeft(Game::Instance().RevivesLeft - 1);
        co_await TweenExtensions::GetAwaiter(
            TweenExtensions::ScaleUpAndBack(RevivesLeftText->GetObject(), kPulseScale, kPulseSec));
    } else {
        // Both fades take the same 0.5 seconds, so waiting for the text alone covers the heart as
        // well.
        Tweens::Fade(*HeartImage, 0, kFadeSec);
        co_await TweenExtensions::GetAwaiter(Tweens::Fade(*RevivesLeftText, 0, kFadeSec));
    }
    // Leaves the outcome on screen for a moment; a refusal closes after 0.5 + 0.7 = 1.2 seconds.
    co_await AsyncUtils::WaitForSeconds(kLingerSec);
    Close(revive);
}

void LevelReviveCanvas::ShowRevivesLeft(int count) {
    RevivesLeftText->text = fmt::format("{} revives left", count);
}
