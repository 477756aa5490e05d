/*
 * Plays the end of a won level. OnEnable resets the chest button, the bar and the button
 * positions, then starts Celebrate, which builds one sequence of stars, dots bar and buttons,
 * holds it until the window is open and plays it. The reward is paid by a callback inside that
 * sequence, which sets RewardClaimed; OnClosed saves the level data. During the tutorial the
 * buttons are in place from the start, but input is off until the sequence ends and GuidePlayer
 * takes over.
 */
#include "screens/windows/level_won_canvas.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/tween/tweens.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "monetisation/store_review_system.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/stars_system.h"
#include "screens/readouts.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "screens/windows/level_window_parts.h"
#include "screens/windows/meta_button.h"
#include "services/audio/audio_system.h"
#include "ui/screens/ui_input_off.h"
#include "ui/tween/tween_extensions.h"

namespace {

constexpr int kBaseRewardCoins = 25;
// The tutorial teaches the chest after the first level, and lets it be bought after the second.
constexpr int kChestLessonLevel = 1;
constexpr int kLastTutorialLevel = 2;

// A coin price must also be affordable: at a price of 100, 99 coins fail and 100 pass. The free
// and video modes depend only on the button being interactable.
bool CanOpen(const MetaButton& chest) {
    const bool tooDear =
        chest.ClickedMode == MetaButtonMode::Coin && V::State().Coins.Value() < chest.CoinsAmount;
    return chest.Button->interactable && !tooDear;
}

}  // namespace

Task<> LevelWonCanvas::ClickOpenChest() {
    return OpenChestWith(ChestBtn);
}

void LevelWonCanvas::OnEnable() {
    VWindow::OnEnable();
    const bool inTutorial = Game::Instance().TutorialActive.Value();
    LevelText->text = StageTitle();
    DotsTitleText->text = ThemeUtils::DotsName() + " collected";
    SetUpChestButton(inTutorial);
    BarsProgressMode->SetActive(true);
    BarsCoinsMode->SetActive(false);

    float& buttonX = MainButton->GetObject().localPosition.x;
    // Read once, because the next line moves the button. Reading again after a slide that was cut
    // short would take the shifted place for home: 0 would become 1000, then 2000.
    if (!mainButtonX_) mainButtonX_ = buttonX;
    buttonX = *mainButtonX_ + (inTutorial ? 0 : MainButtonDistance);
    CloseBtn->localScale = Vec2(inTutorial ? 1 : 0);

    Celebrate(inTutorial).Forget();
}

void LevelWonCanvas::OnDisable() {
    s_.Kill();
    VWindow::OnDisable();
}

void LevelWonCanvas::OnClosed() {
    Game::Instance().SaveLevelData();
}

void LevelWonCanvas::SetUpChestButton(bool inTutorial) {
    const bool coinsOnly = inTutorial && Game::Instance().PrettyLevelNum() == kLastTutorialLevel;
    // A bonus chest not yet granted counts as a chest, so the button can be free with an empty
    // stock.
    const bool hasChest =
        GameRegenSystem::Instance().Chests().Value.Value() > 0 || !V::State().BonusChestGranted.Value();
    ChestBtn->AllowFree = !coinsOnly && hasChest;
    ChestBtn->AllowAd = !coinsOnly;
    ChestBtn->CoinsAmount = ThemeUtils::ChestdCost();
    ChestBtn->Refresh();
}

Task<> LevelWonCanvas::Celebrate(bool inTutorial) {
    co_await EndWith(Showing());
    UISystem& ui = UISystem::Instance();
    std::optional<UIInputOff> inputOff;
    if (inTutorial) inputOff.emplace();

    s_ = Sequence(*this);
    AppendStars();
    AppendDotsBar();
    if (!inTutorial) JoinButtons();
    // Paused once built, so that nothing plays before the opening and a possible rating request
    // are over.
    s_.Pause();

    co_await WaitForOpened();
    if (StoreReviewSystem::instance().CheckShouldShowRatingsRequest()) co_await ui.ShowRateUs();
    s_.Play();
    co_await TweenExtensions::GetAwaiter(s_);

    if (!inTutorial) co_return;
    inputOff.reset();
    co_await GuidePlayer();
}

void LevelWonCanvas::AppendStars() {
    ShowStars({Star1, Star2, Star3}, 0);
    s_.AppendInterval(StarsDelay);

    const std::array stars{Star1, Star2, Star3};
    const int most = static_cast<int>(stars.size());
    const int won = std::min(StarsSystem::Instance().CurrStarsCollectedInLevel, most);
    // With two stars won, they light at 0.5 and 0.8 seconds by the default timings, and a further
    // 0.3 passes before the next step. Only the third star has no gap after it.
    for (int number = 1; number <= won; ++number) {
        s_.AppendCallback([this, star = stars[number - 1], number] { DoStar(*star, number); });
        if (number < most) s_.AppendInterval(StarsInterval);
    }
}

void LevelWonCanvas::AppendDotsBar() {
    Game& game = Game::Instance();
    const bool claimed = game.CurrentLevelData().RewardClaimed;
    DotsSliderArea->SetActive(!claimed);
    if (claimed) return;

    const auto dots = static_cast<float>(game.dotsCollectedInLevel);
    // Also covers a level without dots: 0 of 0 counts as all taken, which avoids a division by
    // zero below.
    const bool tookAll = game.dotsCollectedInLevel >= game.maxDotsInLevel;
    const float share = tookAll ? 1 : dots / static_cast<float>(game.maxDotsInLevel);
    BarsSlider->SetValue(0);
    // By default the bar runs at 40 dots a second, capped at one second: 20 dots take 0.5 seconds,
    // 200 take 1.
    s_.AppendInterval(BarsSliderDelay)
        .AppendCallback([] { AudioSystem::Play(kBarFillingSound); })
        .Append(BarsSlider->TweenValue(share, std::min(dots / BarsSliderSpeed, BarsMaxDuration))
                    .SetEase(Ease::Linear))
        .AppendCallback([] { AudioSystem::Stop(kBarFillingSound); });
    if (!tookAll) return;

    s_.AppendCallback([] { AudioSystem::Play("ui-progressbar-full"); })
        .AppendInterval(BarsSliderDelay2)
        .AppendCallback([this] { GrantLevelReward(); })
        .Append(TweenExtensions::ScaleUpAndBack(*BarsCoinsMode, CoinsScale, CoinsDuration));
}

void LevelWonCanvas::JoinButtons() {
    // Joined, not appended: the buttons move along with the last step. After a full bar that is
    // the reward's pulse, so GrantLevelReward has already run.
    s_.Join(Tweens::LocalMoveX(MainButton->GetObject(), *mainButtonX_, MainButtonDuration))
        .Join(Tweens::Scale(*CloseBtn, 1, MainButtonDuration));
}

void LevelWonCanvas::DoStar(Image& star, int number) {
    star.sprite = UIUtils::Instance().StarOn;
    TweenExtensions::ScaleUpAndBack(star.GetObject(), star.GetObject().localScale.x * StarScaleAmount,
                                    StarScaleDuration);
    AudioSystem::Play(fmt::format("ui-star-{}", number));
}

void LevelWonCanvas::GrantLevelReward() {
    Game& game = Game::Instance();
    const bool shield = game.CurrentLevelRewardIsShield();
    BarsProgressMode->SetActive(false);
    BarsCoinsMode->SetActive(true);
    ShieldReward->SetActive(shield);
    CoinsReward->SetActive(!shield);
    if (shield) {
        GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield);
    } else {
        const int coins = ThemeUtils::GetEconomyCoinsAmount(kBaseRewardCoins);
        CoinsEarnedText->text = fmt::format("+{}", coins);
        V::State().Coins.Add(coins);
    }
    UIUtils::PlayGetItemSound();
    // Makes AppendDotsBar skip the bar at later openings, so that a level pays its reward once.
    game.CurrentLevelData().RewardClaimed = true;
}

Task<> LevelWonCanvas::GuidePlayer() {
    co_await EndWith(Showing());
    UISystem& ui = UISystem::Instance();
    const int level = Game::Instance().PrettyLevelNum();
    if (level == kChestLessonLevel && CanOpen(*ChestBtn)) {
        co_await ui.TutorialAction(GetObject(), ChestBtn->GetObject());
        // The close button is pointed out only once the wheel has come and gone.
        co_await ui.WaitForOpenAndClose(ui.SpinWheelCanvas);
    }
    if (level <= kLastTutorialLevel) co_await ui.TutorialAction(GetObject(), CloseBtn);
}
