/*
 * Checks the order of the app's canvases, the hiding of the game display, the outcome of a video
 * offer and a switcher that shows one child at a time. The first three use an app started in the
 * fixture's constructor; the switcher needs just the engine and a scene of its own.
 */
#include <algorithm>
#include <vector>

#include "driver/actions.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "screens/child_switcher.h"
#include "screens/clouds_transition_canvas.h"
#include "screens/ui_system.h"
#include "support/app_test.h"

namespace {

class ScreenScene : public AppTest {
protected:
    ScreenScene() {
        // Ads are switched on because the video test needs an advert it can finish or skip.
        StartGame({{"privacy_system", false}, {"tutorial", false}, {"ads_enabled", true}});
        RunSeconds(2);
    }

    static UISystem& UI() { return UISystem::Instance(); }
};

TEST_F(ScreenScene, AWindowLiesAboveEveryWindowThatCanOpenIt) {
    // Canvases in one tier are not compared with each other. A new window belongs above the tiers
    // that can open it and below those it can open.
    const std::vector<std::vector<Ref<Canvas>>> fromTheBottom{
        {UI().VisualLevelMapCanvas},
        {UI().LobbyCanvas},
        {UI().GameHudCanvas},
        {UI().LevelStartCanvas, UI().LevelReviveCanvas, UI().LevelLostCanvas, UI().LevelWonCanvas,
         UI().GameMenuCanvas, UI().ConfirmExitCanvas},
        {UI().OpenChestCanvas},
        {UI().MissionCanvas},
        {UI().LevelUpCanvas, UI().RemoveAdsCanvas, UI().RateUsCanvas, UI().FreeCoinsCanvas},
        {UI().SpinWheelCanvas},
        {UI().ClaimRewardCanvas},
        {UI().GetMoreLivesCanvas, UI().GetMoreLivesMaxCanvas},
        {UI().ShopCanvas},
        {UI().CoinsOverlayCanvas},
        {UI().CloudsTransition->GetObject().Get<Canvas>()},
        {UI().BusyCanvas},
    };
    // Comparing neighbours is enough: no tier is empty and the order is strict, so being above the
    // next tier means being above all lower ones.
    for (std::size_t tier = 1; tier < fromTheBottom.size(); ++tier) {
        for (const Ref<Canvas>& upper : fromTheBottom[tier]) {
            for (const Ref<Canvas>& lower : fromTheBottom[tier - 1]) {
                EXPECT_GT(upper->sortingOrder, lower->sortingOrder) << upper->GetObject().name;
            }
        }
    }
}

TEST_F(ScreenScene, TheHudIsGoneAtOnceAndSoReadyForAReplay) {
    // Without this check a display that was never shown would pass too.
    ASSERT_TRUE(UI().GameHudCanvas->IsActiveAndEnabled());
    EXPECT_TRUE(UI().HideGameHud().IsDone());
}

TEST_F(ScreenScene, AWindowThatOffersAVideoClosesWithItsOutcome) {
    auto& window = UI().RemoveAdsCanvas->GetObject().Get<VWindow>();
    for (const bool watched : {true, false}) {
        const Task<bool> shown = UI().ShowRemoveAds();
        RunSeconds(5);
        // One outcome ends two tasks, that of the advert and that of the window. LastRVChosen is
        // true even after a skip, so it tells that the video was chosen and not that it was
        // watched.
        const Task<bool> granted = window.AwaitRewardedAdAndClose("offer");
        const char* wayOut = watched ? "AdCloseBtn" : "AdSkipBtn";
        Actions::Until(wayOut);
        RunSeconds(0.5);
        Actions::Click(wayOut);
        RunSeconds(1);

        EXPECT_EQ(granted.Result(), watched);
        EXPECT_EQ(shown.Result(), watched);
        EXPECT_TRUE(UI().LastRVChosen);
    }
}

using ChildSwitcherTest = EngineTest;

TEST_F(ChildSwitcherTest, ShowsTheFirstChildUntilADoubleTap) {
    GameObject& root = Scene::Create("Pages");
    for (int page = 0; page < 10; ++page) root.AddChild("Page");
    root.Add<ChildSwitcher>();

    // A single click leaves the first page showing. The second follows without a wait, makes a
    // double tap and switches to another page, with one page active in total.
    Actions::ClickAt({100, 100});
    EXPECT_TRUE(root.Children()[0]->ActiveSelf());
    Actions::ClickAt({100, 100});
    EXPECT_FALSE(root.Children()[0]->ActiveSelf());
    EXPECT_EQ(std::ranges::count_if(root.Children(), &GameObject::ActiveSelf), 1);
}

}  // namespace
