/*
 * Shows one prize and pays it out when the player claims it. SetData has to run before a claim,
 * since both claim paths pay what `reward` holds. A mystery is unwrapped there and not at the
 * claim, so the amount on screen is the amount granted. In the tutorial the doubling button is
 * hidden and a guided step leads to the claim button.
 */
#include "screens/windows/claim_reward_canvas.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "foundation/async/async_utils.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "services/lifecycle/game_central.h"

namespace {

constexpr float kTutorialDelaySec = 0.1f;

SpinItem UnwrapMystery() {
    constexpr int kCoinsPerStep = 50;
    constexpr int kFewestSteps = 6;
    constexpr int kMostSteps = 10;
    // The + 1 lets the top step be drawn too: 6 to 10 steps of 50 make 300 to 500 coins, before
    // the theme's economy is applied.
    const int coins = kCoinsPerStep * Random::Range(kFewestSteps, kMostSteps + 1);
    return {RewardType::Coins, ThemeUtils::GetEconomyCoinsAmount(coins)};
}

}  // namespace

void ClaimRewardCanvas::SetData(SpinItem prize) {
    reward = prize.Type == RewardType::Mystery ? UnwrapMystery() : prize;
    Image->sprite = UIUtils::Instance().GetRewardSprite(reward.Type);
    AmountText->text = std::to_string(reward.Amount);
    AmountText->GetObject().SetActive(reward.Amount > 1);
}

Task<> ClaimRewardCanvas::ClickClaim() {
    UIUtils::PlayGetItemSound();
    // Granted before closing, so whoever waits for the window finds the prize already applied.
    Game::Instance().ApplyReward(reward);
    return DoClose();
}

Task<> ClaimRewardCanvas::ClickDoubleReward() {
    // Doubling changes `reward` itself, so 300 becomes 600 and a single ApplyReward pays it all.
    if (co_await GameCentral::instance().Game_Rewarded("double_reward")) reward.Amount *= 2;
    Game::Instance().ApplyReward(reward);
    co_await DoClose();
}

Task<> ClaimRewardCanvas::DoClose() {
    return CloseAwait(false);
}

void ClaimRewardCanvas::OnEnable() {
    VWindow::OnEnable();
    const bool inTutorial = Game::Instance().TutorialActive.Value();
    DoubleBtn->SetActive(!inTutorial);
    if (inTutorial) RunTutorial().Forget();
}

Task<> ClaimRewardCanvas::RunTutorial() {
    co_await EndWith(Showing());
    co_await WaitForOpened();
    co_await AsyncUtils::WaitForSeconds(kTutorialDelaySec);
    // The player may have claimed during the delay, and a closing window must not start a tutorial
    // step.
    if (!IsLeaving()) co_await UISystem::Instance().TutorialAction(GetObject(), ClaimBtn);
}
