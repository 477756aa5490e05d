/*
 * Opens the chest, wheel, reward and shop windows in a running app and checks what they offer, pay
 * and leave behind. Start launches the app, Find reaches a window whether or not it is showing,
 * and UISystem opens it. The returned tasks tell when a window has finished, so tests compare
 * their state before and after the claim button is pressed.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include "driver/actions.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/label.h"
#include "engine/physics/trigger_listener.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "screens/ui_system.h"
#include "screens/windows/claim_reward_canvas.h"
#include "screens/windows/meta_button.h"
#include "screens/windows/open_chest_canvas.h"
#include "screens/windows/shop_canvas.h"
#include "screens/windows/shop_item_mb.h"
#include "screens/windows/spin_wheel_canvas.h"
#include "support/app_test.h"

namespace {

class OfferWindows : public AppTest {
protected:
    // The privacy setting is overwritten, but emplace leaves an existing key alone, so a test can
    // still ask for the tutorial.
    void Start(Json config = Json::object()) {
        config["privacy_system"] = false;
        config.emplace("tutorial", false);
        StartGame(config);
        RunSeconds(2);
    }

    // Closed windows are inactive and a plain search could miss them. The result is dereferenced,
    // so the window must exist in the scene.
    template <class Window>
    static Window& Find() {
        return *UISystem::Instance().GetObject().FindInChildren<Window>(Inactive::Include);
    }

    // The second after the click gives the window time to close, which callers rely on when they
    // check right afterwards that their task is done.
    static void ClaimWhenOffered() {
        Actions::Until("ClaimBtn");
        RunSeconds(1);
        Actions::Click("ClaimBtn");
        RunSeconds(1);
    }
};

/// Counts the slices that leave the pointer.
struct TickCounter final : Component, TriggerListener {
    void OnTriggerExit2D(Collider2D&) override { ++ticks; }
    int ticks = 0;
};

// Turns an upward vector by the slice's rotation and compares its height: 1 for an upright slice,
// 0 at a quarter turn, -1 upside down. The highest one is under the pointer, and its sibling index
// is also its index in the wheel's Items.
int IndexOfTopmostSlice(const SpinWheelCanvas& wheel) {
    const auto iconHeight = [](const GameObject* slice) { return Rotated({0, 1}, slice->Rotation()).y; };
    return (*std::ranges::max_element(wheel.RotateRoot->Children(), {}, iconHeight))->SiblingIndex();
}

TEST_F(OfferWindows, AnOfferTakesTheFirstWayToPayThatIsAllowedAndPossible) {
    Start();
    UISystem::Instance().ShowOpenChest().Forget();
    MetaButton& button = *Find<OpenChestCanvas>().OpenButton;
    button.Text = "Take";
    button.CoinsAmount = 75;

    struct Case {
        bool free, ad, coins, videoIsThere;
        MetaButtonMode mode;
        std::string caption;
    };
    using enum MetaButtonMode;
    // The order is free, video, coins. A way counts when it is allowed and can be used: with video
    // and coins allowed but no video there, the button asks for 75 coins. With nothing left it
    // says so and cannot be pressed.
    for (const Case& c :
         {Case{true, true, true, true, TextOnly, "Take"},
          Case{false, false, false, true, TextOnly, "unavailable"}, Case{false, true, true, true, Ad, "Take"},
          Case{false, false, true, true, Coin, "75"}, Case{false, true, true, false, Coin, "75"},
          Case{false, true, false, false, TextOnly, "unavailable"}}) {
        V::Conf().ads_show_rewarded = c.videoIsThere;
        button.AllowFree = c.free;
        button.AllowAd = c.ad;
        button.AllowCoins = c.coins;
        // The flags are plain fields, so the button has to be refreshed after they change.
        button.Refresh();
        RunSeconds(1);
        EXPECT_EQ(button.ClickedMode, c.mode);
        // Exactly one label may be found, which shows that the captions of the other modes are
        // hidden.
        const auto captions = button.GetObject().FindAllInChildren<Label>();
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0]->text, c.caption);
        EXPECT_EQ(button.Button->interactable, c.caption != "unavailable");
    }
    EXPECT_THROW(button.SetText(static_cast<MetaButtonMode>(3), ""), std::out_of_range);
}

TEST_F(OfferWindows, ThePrizeIsTheSliceUnderThePointerAtTheEconomysRate) {
    Start({{"economy_mult", 2}});
    SpinWheelCanvas& wheel = Find<SpinWheelCanvas>();
    const std::vector<SpinItem> table = wheel.Items;
    const TickCounter& pointer = wheel.GetObject().Find("Pointer")->Add<TickCounter>();

    std::set<int> stops;
    // The draw is random, so spinning goes on until each slice has come up once, with 40 spins as
    // the limit. The size check at the end fails if a slice was never reached.
    for (int spin = 0; spin < 40 && stops.size() < table.size(); ++spin) {
        const int ticksBefore = pointer.ticks;
        const Task<bool> result = UISystem::Instance().ShowWheelSpin();
        Actions::Until("ClaimBtn");
        // In a full turn all slices pass the pointer, so the turns multiplied by the slices give
        // the least number of ticks.
        EXPECT_GE(pointer.ticks - ticksBefore, wheel.NSLices * wheel.SpinNumRotations);
        EXPECT_FALSE(result.IsDone());

        const int stop = IndexOfTopmostSlice(wheel);
        stops.insert(stop);
        const SpinItem drawn = table.at(static_cast<std::size_t>(stop));
        const SpinItem prize = Find<ClaimRewardCanvas>().reward;
        // A mystery slice is turned into coins before it is shown. Other prizes keep their type,
        // and the rate of 2 applies to coins alone: 100 coins become 200, while other amounts stay
        // as drawn.
        if (drawn.Type == RewardType::Mystery) {
            EXPECT_EQ(prize.Type, RewardType::Coins);
            EXPECT_THAT(prize.Amount, testing::AnyOf(600, 700, 800, 900, 1000));
        } else {
            EXPECT_EQ(prize.Type, drawn.Type);
            EXPECT_EQ(prize.Amount, drawn.Amount * (drawn.Type == RewardType::Coins ? 2 : 1));
        }
        EXPECT_EQ(Find<ClaimRewardCanvas>().AmountText->GetObject().ActiveSelf(), prize.Amount > 1);
        ClaimWhenOffered();
        EXPECT_TRUE(result.Result());
    }
    EXPECT_EQ(stops.size(), table.size());
}

TEST_F(OfferWindows, TheTutorialsWheelStopsOnItsPrizeAndALaterWaitWaitsForTheNextSpin) {
    Start({{"tutorial", true}});
    UISystem& ui = UISystem::Instance();
    for (int spin = 0; spin < 3; ++spin) {
        // The wait begins before the wheel is shown. From the second round on, the wheel has
        // already been opened and closed once, and that earlier closing must not complete the new
        // wait.
        const Task<> shownAndGone = ui.WaitForOpenAndClose(ui.SpinWheelCanvas);
        RunSeconds(1);
        EXPECT_FALSE(shownAndGone.IsDone());

        ui.ShowWheelSpin().Forget();
        Actions::Until("ClaimBtn");
        EXPECT_EQ(IndexOfTopmostSlice(Find<SpinWheelCanvas>()), 1);
        EXPECT_FALSE(CanvasQuery::Find("DoubleBtn"));
        ClaimWhenOffered();
        EXPECT_TRUE(shownAndGone.IsDone());
    }
}

TEST_F(OfferWindows, AShopThatIsClosedBeforeItsTutorialBeginsLeavesNothingLifted) {
    Start({{"tutorial", true}});
    ShopCanvas& shop = Find<ShopCanvas>();
    const GameObject* shelf = shop.FreeShieldButton->Parent();
    UISystem::Instance().ShowShop().Forget();
    ASSERT_TRUE(RunUntil([&] { return shop.state == VWindowState::Opened; }));
    // The shop is open but its tutorial has not yet moved the button to another parent. Closing
    // now must cancel that move, so the parent is compared again a second later.
    RunSeconds(0.1);
    shop.Close();
    RunSeconds(1);
    EXPECT_EQ(shop.FreeShieldButton->Parent(), shelf);
}

TEST_F(OfferWindows, OnlyACoinPackSellsItself) {
    Start();
    UISystem::Instance().ShowShop().Forget();
    RunSeconds(1);
    const Task<> purchase = Find<ShopCanvas>().DoubleCoin->ClickBuy();
    // The task carries the exception, and Result() throws it here. It is expected, so the logged
    // exceptions are taken as well.
    EXPECT_THROW(purchase.Result(), std::logic_error);
    TakeLoggedExceptions();
}

}  // namespace
