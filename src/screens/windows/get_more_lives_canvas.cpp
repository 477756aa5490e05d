/*
 * Trades coins or a rewarded video for lives, and closes itself only once the payment or the video
 * has succeeded. The lives label follows the stored number through a binding made in Awake, while
 * the wait for the next life is rewritten every second by a routine that each enabling starts
 * anew.
 */
#include "screens/windows/get_more_lives_canvas.h"

#include <algorithm>
#include <string>

#include "engine/canvas/label.h"
#include "foundation/async/async_utils.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "screens/meta/game_regen_system.h"
#include "screens/readouts.h"
#include "services/lifecycle/game_central.h"

namespace {

// What the price buys, whatever the configured maximum.
constexpr int kRefillLives = 5;

RegenItem& Lives() {
    return GameRegenSystem::Instance().Lives();
}

}  // namespace

Task<> GetMoreLivesCanvas::ClickBuyWithCoins() {
    if (!co_await Game::Instance().TrySpendCoins("refill_lives", ThemeUtils::LivesRefillCost(), true)) {
        co_return;
    }
    // The maximum keeps a larger stock from shrinking: 2 lives become 5, but 7 stay 7.
    Lives().Value.SetValue(std::max(kRefillLives, Lives().Value.Value()));
    Close(true);
}

Task<> GetMoreLivesCanvas::ClickWatchAd() {
    if (!co_await GameCentral::instance().Game_Rewarded("fill_life")) co_return;
    Lives().Value.Add(1);
    Close(true);
}

Task<> GetMoreLivesCanvas::UpdateTimer() {
    // Ends the endless loop below along with this showing; otherwise every reopening would add one
    // more loop.
    co_await EndWith(Showing());
    while (true) {
        RefillText->text = "NEXT IN:\n" + Lives().TimeToNextRegenStr();
        co_await AsyncUtils::WaitForSeconds(1);
    }
}

void GetMoreLivesCanvas::Awake() {
    VWindow::Awake();
    if (RefillCostText) RefillCostText->text = std::to_string(ThemeUtils::LivesRefillCost());
    BindNumber(*LivesText, Lives().Value);
}

void GetMoreLivesCanvas::OnEnable() {
    VWindow::OnEnable();
    if (RefillText) UpdateTimer().Forget();
}
