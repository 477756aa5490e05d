/*
 * Tests the screen manager: windows that are awaited, the busy overlay, input blocking, record
 * mode, list rows, tutorial steps and the privacy notice. The base fixture creates the manager
 * with a busy canvas, a hand prefab and an animated shop window, and the tutorial fixture adds a
 * panel with a clickable row. Most operations return tasks, so tests start one, let frames run,
 * act as the player would, and then look at both the task and the scene.
 */
#include <limits>

#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/canvas_system.h"
#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/memory_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"
#include "foundation/state/infra_state.h"
#include "services/privacy/privacy_system.h"
#include "ui/screens/base_ui_system.h"
#include "ui/ui_test.h"
#include "ui/windows/window_animation.h"

namespace {

Ref<Canvas> CanvasOf(const VWindow& window) {
    return window.GetObject().Get<Canvas>();
}

void BuildHand(GameObject& object) {
    TutorialHand& hand = object.Add<TutorialHand>();
    // The three pictures share the name by which a test later checks that the hand is visible.
    for (Ref<GameObject>* picture : {&hand.Top, &hand.Bottom, &hand.Center}) {
        *picture = AddImage(object, "Picture", {}, Colors::kWhite).GetObject();
    }
}

class ScreenManagerTest : public EngineTest {
protected:
    ScreenManagerTest() {
        ui.TutorialHandPrefab = {"Hand", BuildHand};
        ui.BusyCanvas = CanvasOf(AddWindow("Busy"));
    }

    BaseUISystem& ui = Scene::Create("UI").Add<BaseUISystem>();
    InfraState infra;
    // The animation makes closing take time, which lets tests act while the window is still on its
    // way out.
    VWindow& shop = AddWindow("Shop", [](GameObject& object) { object.Add<WindowAnimation>(); });
};

TEST_F(ScreenManagerTest, ShowAndWaitFreezesTimeUntilItAnswers) {
    // A scale other than 1 shows that the earlier value is restored and not just reset to normal.
    Time::SetScale(0.5f);
    const Task<bool> shown =
        ui.ShowAndWait<VWindow>(CanvasOf(shop), [](VWindow& window) { window.RVChosen = true; });
    EXPECT_FALSE(ui.ShowAndWait(CanvasOf(shop)).Result()) << "already shown";
    RunSeconds(1);
    shop.Close(true);
    // Closing has begun but not finished, so time is still frozen.
    EXPECT_EQ(Time::Scale(), 0);
    SecondsUntilDone(shown);
    EXPECT_TRUE(shown.Result());
    EXPECT_TRUE(ui.LastRVChosen);
    EXPECT_EQ(Time::Scale(), 0.5f);

    EXPECT_THROW(ui.ShowAndWait<VWindow>(Scene::Create("NoWindow").Add<Canvas>()).Result(), std::logic_error);
    // A canvas without a window must fail without leaving time frozen.
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(ScreenManagerTest, TheBusyOverlayStaysUntilTheLastMarkerEnds) {
    // Without a request there is no marker, so the result is empty. Each real call returns a
    // marker, and the overlay stays while one of them is held.
    EXPECT_FALSE(ui.Busy(false));
    auto first = ui.Busy();
    auto second = ui.Busy();
    first.reset();
    EXPECT_TRUE(ui.IsBusy());
    second.reset();
    EXPECT_FALSE(ui.IsBusy());
}

TEST_F(ScreenManagerTest, AWindowThatClosedWhileInputWasOffReopensWithInput) {
    shop.GetObject().SetActive(true);
    RunSeconds(1);
    const Task<> closed = shop.CloseAwait();
    // Input goes off while the window is closing, so the window finishes closing in that state and
    // must still get its input back for the next opening.
    ui.DisableUIInput();
    EXPECT_FALSE(CanvasOf(shop)->receivesInput);
    SecondsUntilDone(closed);
    ui.EnableUIInput();

    shop.GetObject().SetActive(true);
    const Task<> clicked = ui.WaitForClick(ButtonOf(shop));
    Actions::Click("ShopBtn");
    EXPECT_TRUE(clicked.HasOutcome());
}

TEST_F(ScreenManagerTest, RecordModeShowsTheHudOnlyOnItsWayOut) {
    ui.gameHudCanvas = CanvasOf(shop);
    RunFrames();
    EXPECT_FALSE(shop.GetObject().ActiveSelf());

    infra.RecordMode.SetValue(true);
    for (int tap = 0; tap < 3; ++tap) Actions::ClickAt({50, 50});
    EXPECT_TRUE(shop.GetObject().ActiveSelf());
    // Hidden again by hand, so that only leaving record mode can bring it back.
    shop.GetObject().SetActive(false);
    infra.RecordMode.SetValue(false);
    EXPECT_TRUE(shop.GetObject().ActiveSelf());
    // Both settings are still on after record mode has ended.
    EXPECT_TRUE(infra.AdminHide.Value() && infra.DisableAds.Value());
}

TEST_F(ScreenManagerTest, RowsAreReusedAddedAndHidden) {
    GameObject& list = Scene::Create("List");
    const auto fill = [&list](const std::vector<std::string>& names) {
        BaseUISystem::PopulateWithPrefabs(list, {"Row", [](GameObject&) {}}, names,
                                          [](GameObject& row, const std::string& name) { row.name = name; });
        std::string shown;
        // Hidden rows appear as dashes: one name after three gives "d--", because spare rows are
        // kept and switched off. Four names then reuse the three rows and add one.
        for (const GameObject* row : list.Children()) shown += row->ActiveSelf() ? row->name : "-";
        return shown;
    };
    EXPECT_EQ(fill({"a", "b", "c"}), "abc");
    EXPECT_EQ(fill({"d"}), "d--");
    EXPECT_EQ(fill({"e", "f", "g", "h"}), "efgh");
}

// The shop is open in these tests. The panel is 400 by 200 around (0, -300), and the row fills it
// with a margin of 20, so the row's top left corner is at (-180, -220).
class TutorialTest : public ScreenManagerTest {
protected:
    TutorialTest() {
        root.SetActive(true);
        row.Add<Button>();
    }

    GameObject& root = shop.GetObject();
    GameObject& button = ButtonOf(shop).GetObject();
    GameObject& panel = AddBox(root, "Panel", {{0, -300}, {400, 200}});
    GameObject& row = AddStretched(panel, "Row", Insets::All(20));
    GameObject& neighbour = AddBox(panel, "Neighbour", {});
};

TEST_F(TutorialTest, OnlyTheTargetCanBeClickedAndItGoesBackAfterwards) {
    // With time stopped, the step can only advance if it runs on unscaled time.
    Time::SetScale(0);
    const Task<> otherClicked = ui.WaitForClick(ButtonOf(shop));
    const Task<> step = ui.TutorialAction(root, row, {.handOrient = TutorialHandOriendtation::Center});
    RunSeconds(1);
    // Lifting the row above the dimming changes its parent but must not move it on screen.
    EXPECT_EQ(row.Get<RectTransform>().WorldPoint(Anchor::kTopLeft), Vec2(-180, -220));
    EXPECT_EQ(root.Find("Hand")->Position(), Vec2(0, -300));
    // The shop's button lies under the dimming, so this click must reach neither waiting task.
    Actions::Click("ShopBtn");
    EXPECT_FALSE(otherClicked.IsDone() || step.IsDone());

    Actions::Click("Row");
    // The row returns to its old place before its neighbour, not to the end of the list.
    EXPECT_THAT(panel.Children(), testing::ElementsAre(&row, &neighbour));
    EXPECT_EQ(row.Get<RectTransform>().WorldPoint(Anchor::kTopLeft), Vec2(-180, -220));
    SecondsUntilDone(step);
    // The dimming and the hand stay in the scene, only switched off.
    EXPECT_FALSE(root.Find("TUTORIAL_BLUR")->ActiveSelf() || root.Find("Hand")->ActiveSelf());
}

TEST_F(TutorialTest, TheDimmingGoesOnOverTheBarsOfAWideWindow) {
    const Task<> step = ui.TutorialAction(root, row);
    RunSeconds(1);
    const Letterbox frame = FitLetterbox({256, 128}, Screen::kSize);
    MemoryDevice wide(frame);
    SpriteBatch batch(wide);
    const auto draw = [&batch] {
        // The widest range of sorting orders takes in every canvas. The scene is drawn twice, once
        // for the picture and once for the bars beside it.
        CanvasSystem::Draw(batch, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        batch.End();
    };
    CanvasSystem::Arrange();
    batch.Begin();
    draw();
    ASSERT_TRUE(batch.BeginBars());
    draw();

    // Far from the lifted row, the picture is all dimming, and the bars beside it with it.
    const ImageData window = wide.ReadWindow();
    const Pixel dimmed = window.At(frame.picture.min.x + 1, 1);
    // If the dimmed colour were plain black, bars left black would pass the comparison below
    // unnoticed.
    EXPECT_NE(dimmed, (Pixel{0, 0, 0, 255}));
    for (const int x : {0, 50, 200, 255}) {
        for (const int y : {1, 64, 126}) EXPECT_EQ(window.At(x, y), dimmed) << x << "," << y;
    }
    Actions::Click("Row");
    SecondsUntilDone(step);
}

TEST_F(TutorialTest, ANewStepTakesOverFromAnUnfinishedOrFadingOne) {
    // The first step waits for this task, which is completed only after the second step has taken
    // over.
    const CompletionSource<> abandoned;
    const Task<> first = ui.TutorialAction(root, row, abandoned.GetTask());
    RunFrames(3);
    const Task<> second = ui.TutorialAction(root, button);
    // The takeover puts the first target back at once, before any frame runs.
    EXPECT_EQ(row.Parent(), &panel);
    abandoned.SetResult();
    RunSeconds(1);
    // The late end of the first step must not disturb the second: the hand is still at the shop's
    // button, 50 below its centre at (0, 100).
    EXPECT_EQ(root.Find("Hand")->Position(), Vec2(0, 50));

    Actions::Click("ShopBtn");
    // The second step is only fading out here, and its fade must not switch off the dimming and
    // the hand that the third one uses.
    const Task<> third = ui.TutorialAction(root, row);
    RunSeconds(1);
    EXPECT_TRUE(first.HasOutcome() && second.HasOutcome());
    EXPECT_TRUE(CanvasQuery::Find("TUTORIAL_BLUR") && CanvasQuery::Find("Picture"));

    Actions::Click("Row");
    SecondsUntilDone(third);
    EXPECT_FALSE(CanvasQuery::Find("TUTORIAL_BLUR"));
    // The shop's button, the panel, one dimming layer and one hand: later steps reuse the last
    // two.
    EXPECT_EQ(root.Children().size(), 4u) << "one blur and one hand";
}

TEST_F(TutorialTest, ACompanionRisesAboveTheTargetAndGoesBackWhereItStands) {
    const Vec2 place = neighbour.Position();
    // The first round lets the step end by itself, and in the second another step takes over
    // before it ends.
    for (const bool takenOver : {false, true}) {
        const CompletionSource<> done;
        const Task<> step = ui.TutorialAction(root, row, done.GetTask(), {.companion = neighbour});
        RunSeconds(1);
        // The companion comes after the target, so it is drawn above it.
        EXPECT_THAT(root.Find("TUTORIAL_BLUR")->Children(), testing::ElementsAre(&row, &neighbour));
        EXPECT_EQ(neighbour.Position(), place);

        const Task<> next = takenOver ? ui.TutorialAction(root, button) : Task<>();
        done.SetResult();
        RunSeconds(1);
        EXPECT_TRUE(step.IsDone());
        EXPECT_THAT(panel.Children(), testing::ElementsAre(&row, &neighbour)) << takenOver;
        EXPECT_EQ(neighbour.Position(), place);
        // The step that took over waits for a click on its own target and has to end before the
        // test does.
        if (takenOver) Actions::Click("ShopBtn");
        RunSeconds(1);
    }
}

TEST_F(TutorialTest, ATargetWithoutAButtonFailsBeforeAnythingIsCovered) {
    EXPECT_THROW(ui.TutorialAction(root, neighbour, Task<>()).Result(), std::invalid_argument);
    EXPECT_EQ(root.Find("TUTORIAL_BLUR"), nullptr);
}

// One combination of region, consent and configuration, with whether the notice should appear.
struct NoticeCase {
    const char* name;
    RegionStatus region;
    ConsentState consent;
    bool noticeForAll;
    bool shown;
};

class PrivacyNoticeTest : public AppTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(PrivacyNoticeTest, AppearsAtTheFirstFrameAndClosingItGrantsConsent) {
    StartEngine();
    // Region and consent are set after the engine starts but before the game does, so the game
    // begins with them in place.
    PrivacySystem::InEEA().SetValue(GetParam().region);
    PrivacySystem::ConsentStatus().SetValue(GetParam().consent);
    StartGame({{"privacy_system", true}, {"privacy_notice_for_all", GetParam().noticeForAll}});
    VWindow& notice = AddWindow("Notice");
    BaseUISystem::Instance().PrivacyNoticeCanvas = CanvasOf(notice);

    RunFrames(5);
    EXPECT_EQ(notice.GetObject().ActiveSelf(), GetParam().shown);
    // Showing the notice does not change the consent yet, only closing it does.
    EXPECT_EQ(PrivacySystem::ConsentStatus().Value(), GetParam().consent);
    if (!GetParam().shown) return;
    notice.Close();
    EXPECT_EQ(PrivacySystem::ConsentStatus().Value(), ConsentState::Granted);
    EXPECT_TRUE(PrivacySystem::AllowedToCollectPII().Value());
}

// With consent unknown, the notice appears inside the region, or anywhere if it is configured for
// all. Consent that was revoked is already an answer, so the notice stays away even then.
INSTANTIATE_TEST_SUITE_P(
    , PrivacyNoticeTest,
    testing::Values(NoticeCase{"Inside", RegionStatus::InEEA, ConsentState::Unknown, false, true},
                    NoticeCase{"Revoked", RegionStatus::InEEA, ConsentState::Revoked, true, false},
                    NoticeCase{"Outside", RegionStatus::NotInEEA, ConsentState::Unknown, false, false},
                    NoticeCase{"ForAll", RegionStatus::NotInEEA, ConsentState::Unknown, true, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
