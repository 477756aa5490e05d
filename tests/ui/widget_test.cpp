/*
 * Exercises UI components and tween helpers by building small scenes in code, sending clicks and
 * advancing simulated frames before checking what the objects show. The engine-only tests share a
 * fixture that supplies a canvas root; the tests on AppTest call StartGame first, because they
 * read stored values through V::State(). Where no frame runs between an action and its check, the
 * effect is expected inside the call itself, so the presence or absence of a RunFrames is part of
 * what is tested.
 */
#include "driver/actions.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/edition/v.h"
#include "screens/ui_utils.h"
#include "ui/tween/effects.h"
#include "ui/tween/tween_extensions.h"
#include "ui/ui_test.h"
#include "ui/widgets/animated_button.h"
#include "ui/widgets/canvas_aspect_fit.h"
#include "ui/widgets/conditional_objects.h"
#include "ui/widgets/follow_object.h"
#include "ui/widgets/native_alert_util.h"
#include "ui/widgets/smart_button.h"
#include "ui/widgets/state_based_int_badge.h"
#include "ui/widgets/state_int_display.h"
#include "ui/widgets/toggle_image_button.h"

namespace {

class WidgetTest : public EngineTest {
protected:
    // A member initializer runs for each test, as GoogleTest builds a new fixture every time, so
    // objects are added to a canvas of the test's own.
    GameObject& root = Scene::Create("Canvas").Add<Canvas>().GetObject();
};

// The second click comes a little over 0.2 s after the first and is dropped, not queued: the count
// is still 1 another 0.4 s later. The third comes more than 0.6 s after the first, so it counts
// again.
TEST_F(WidgetTest, AnAnimatedButtonReportsLateAndAtMostTwiceASecond) {
    int clicks = 0;
    AddBox(root, "Btn", {}).Add<AnimatedButton>().onClick.Subscribe(*this, [&clicks] { ++clicks; });
    Actions::Click("Btn");
    // Click has already run the frames for press and release, so zero here means the report is
    // delayed, not that the input has yet to arrive.
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.2);
    Actions::Click("Btn");
    RunSeconds(0.4);
    EXPECT_EQ(clicks, 1);
    Actions::Click("Btn");
    RunSeconds(0.2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ASmartButtonFindsItsPartsAndKeepsItsBackgroundApartFromItsIcon) {
    UIUtils& sprites = Scene::Create("Sprites").Add<UIUtils>();
    sprites.BtnRegular = Sprite("regular");
    sprites.CoinsSprite = Sprite("coin");
    // The background Image sits on the button's own object and the icon Image on a child. Mixing
    // the two up would put the coin on the background, which the sprite checks below would catch.
    Image& background = AddImage(root, "Btn", {}, Sprite());
    GameObject& object = background.GetObject();
    const Button& button = object.Add<Button>();
    const Label& label = AddLabel(object, "Text", {}, "");
    const Image& icon = AddImage(object, "Icon", {}, Sprite());

    object.Add<SmartButton>()
        .SetText("50")
        .SetTextIcon(ButtonIcon::Coin)
        .SetMode(ButtonMode::Inactive, false);
    EXPECT_EQ(label.text, "50");
    EXPECT_EQ(icon.sprite, sprites.CoinsSprite);
    // With these arguments the Inactive mode leaves the regular background in place and shows only
    // in the Button's interactable flag.
    EXPECT_EQ(background.sprite, sprites.BtnRegular);
    EXPECT_FALSE(button.interactable);
}

TEST_F(WidgetTest, AnObjectIsActiveOnlyInTheEditionsItNames) {
    AppInfo::system_name = "maze";
    // Names are split at both | and ; and must match whole: "maze" is part of "mazes" and of
    // "amaze", yet neither counts. Only the first row spells out std::pair, because the others
    // take their type from it.
    for (const auto& [names, active] :
         {std::pair{"maze", true}, {"a|maze;b", true}, {"mazes|amaze", false}}) {
        GameObject& object = root.AddChild("Conditional");
        object.Add<SystemActiveGameObject>().system_names = names;
        // The names are assigned after Add, so the component has to judge them in a later frame.
        RunFrames();
        EXPECT_EQ(object.ActiveSelf(), active) << names;
    }
}

TEST_F(WidgetTest, AlertsCoverTheGameAndAnswerAtAnyTimeScale) {
    // At scale 0 anything that waits on scaled time would never finish, so the alert has to appear
    // and answer without it.
    Time::SetScale(0);
    Button& beneath = AddBox(root, "Beneath", {.position = {0, 500}}).Add<Button>();
    beneath.onClick.Subscribe(*this, [] { ADD_FAILURE() << "clicked through the alert"; });

    for (const std::string answer : {"No", "Yes"}) {
        const Task<bool> asked = NativeAlertUtil::ShowTwoButtonAlert("Title", "Sure?", "No", "Yes");
        // Must not reach the handler above. It also runs frames between the question and the
        // lookup of the alert's buttons.
        Actions::Click("Beneath");
        EXPECT_LT(CanvasQuery::Find("No")->centre.x, CanvasQuery::Find("Yes")->centre.x);
        Actions::Click(answer);
        // The second caption stands for true, the first for false.
        EXPECT_EQ(asked.Result(), answer == "Yes");
    }
    const Task<> told = NativeAlertUtil::Alert("Title", "Offline");
    RunFrames();
    Actions::Click("OkBtn");
    EXPECT_TRUE(told.HasOutcome());
    EXPECT_FALSE(CanvasQuery::Find("Offline"));

    Engine::Quit();
    // No frame runs between the question and Result(), so during a quit the answer has to be false
    // at once; an awaiting caller would otherwise wait for a click that cannot come.
    EXPECT_FALSE(NativeAlertUtil::ShowTwoButtonAlert("Title", "Sure?", "No", "Yes").Result());
}

TEST_F(WidgetTest, FadesSwitchTheObjectAndIgnoreTheTimeScale) {
    Time::SetScale(0);
    root.SetActive(false);
    // The task comes back finished although nothing can fade, so a caller that awaits it still
    // goes on.
    EXPECT_TRUE(TweenExtensions::FadeIn(root, 1).HasOutcome());
    EXPECT_FALSE(root.ActiveSelf()) << "it has no group";

    CanvasGroup& group = root.Add<CanvasGroup>();
    // The two times add up: 0.3 + 0.2 = 0.5 s until the task is done. Activation and the zero
    // alpha happen within the call, so no frame shows the object at full opacity first.
    const auto shown = TweenExtensions::FadeIn(group, 0.3f, 0.2f);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(group.alpha, 0);
    EXPECT_NEAR(SecondsUntilDone(shown), 0.5f, kFewFramesSec);
    SecondsUntilDone(TweenExtensions::SetActiveFade(group, false, 0.3f));
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(WidgetTest, AnAwaitedTweenEndsOnlyByCompleting) {
    const Tween dropped = TweenExtensions::ScaleUpAndBack(root);
    // GetAwaiter replaces the completion callback, so the handler set here must not run even
    // though this tween is completed.
    const Tween forced =
        TweenExtensions::ScaleUpAndBack(root).OnComplete([] { ADD_FAILURE() << "replaced"; });
    const Task<> never = TweenExtensions::GetAwaiter(dropped);
    const Task<> atOnce = TweenExtensions::GetAwaiter(forced);
    // A plain Kill leaves the awaiting task pending for good, while Completion::Complete finishes
    // it inside the call.
    dropped.Kill();
    forced.Kill(Completion::Complete);
    EXPECT_TRUE(atOnce.HasOutcome());

    // Held as a Ref, not a plain reference, because the flight destroys the object and the test
    // asks afterwards whether it still exists.
    const Ref<GameObject> coin = root.AddChild("Coin");
    // The flight lasts 3 s and the scale reaches 2 halfway: after 1.5 s the size is checked, and
    // the remaining 1.5 s end the task.
    const auto flight = TweenExtensions::FlyOver(coin, {100, 0}, 2, 3, true);
    RunSeconds(1.5);
    EXPECT_NEAR(coin->localScale.x, 2, 0.1f);
    EXPECT_NEAR(SecondsUntilDone(flight), 1.5f, kFewFramesSec);
    EXPECT_FALSE(coin);
    EXPECT_FALSE(never.HasOutcome());
}

TEST_F(WidgetTest, ACanvasThatFadesOutIsHiddenOnlyAtTheEnd) {
    const CanvasGroup& group = root.Add<CanvasGroup>();
    // Hiding goes first because the canvas starts out active; the second pass then starts from the
    // hidden state that the first one leaves.
    for (const bool show : {false, true}) {
        Effects::SetActiveFade(root.Get<Canvas>(), show, 1);
        RunSeconds(0.5);
        // Holds in both passes: hiding switches the object off only at the end of the 1 s fade,
        // showing switches it on before the middle. The checks after 0.5 + 0.6 = 1.1 s leave a
        // little slack.
        EXPECT_TRUE(root.ActiveSelf());
        RunSeconds(0.6);
        EXPECT_EQ(root.ActiveSelf(), show);
        EXPECT_EQ(group.alpha, show ? 1 : 0);
    }
}

TEST_F(WidgetTest, AFrameTakesTheScreensShapeAndFollowsItsTarget) {
    GameObject& frame = AddBox(root, "Frame", {.size = {500, 320}});
    frame.Add<CanvasAspectFit>();
    frame.Add<FollowObject>().target = AddBox(root, "Target", {.position = {30, -40}});
    RunFrames(2);
    // The height of 320 stays and the width shrinks from 500 to 320 * 9 / 16 = 180.
    EXPECT_EQ(frame.Get<RectTransform>().Size(), Vec2(180, 320));
    EXPECT_EQ(frame.Position(), Vec2(30, -40));
}

using StateWidgetTest = AppTest;

TEST_F(StateWidgetTest, AnImageButtonFlipsItsStoredFlagAndShowsIt) {
    StartGame();
    BoolStateProperty& flag = V::State().BonusChestGranted;
    const auto build = [&flag](GameObject& object) {
        object.Add<Image>();
        object.Add<Button>();
        auto& toggle = object.Add<ToggleImageButton>();
        toggle.OnImage = Sprite("ui/star_on");
        toggle.OffImage = Sprite("ui/star_off");
        toggle.state = BoolStatePropertyRef(flag.Name());
    };
    GameObject& object = Scene::Build("Toggle", nullptr, build);
    RunFrames();

    // Calls the handler directly, without input or a frame. The flag has to be false beforehand,
    // since one flip makes it true; setting it by hand below then checks the way from flag to
    // image.
    object.Get<Button>().OnClick();
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(object.Get<Image>().sprite, Sprite("ui/star_on"));
    flag.SetValue(false);
    EXPECT_EQ(object.Get<Image>().sprite, Sprite("ui/star_off"));
}

TEST_F(StateWidgetTest, CountersFollowTheirStoredNumber) {
    StartGame();
    IntStateProperty& coins = V::State().Coins;
    coins.SetValue(5);
    GameObject& root = Scene::Create("Counters");
    Label& counter = AddLabel(root, "Counter", {}, "");
    StateIntDisplay& display = counter.GetObject().Add<StateIntDisplay>();
    display.HideIfZero = display.ChangeNotifications = true;
    display.ChangeNotificationTemplate = {"Note", [](GameObject& note) { note.Add<Label>(); }};
    Label& badge = AddLabel(root, "Badge", {}, "x{0}!");
    display.StatePropertyRef = badge.GetObject().Add<StateBasedIntBadge>().StatePropertyRef =
        IntStatePropertyRef(coins.Name());
    // Lets the components take in 5 as their starting value, so that the change to 3 below is
    // noted as 3 - 5 = -2.
    RunFrames();

    coins.SetValue(3);
    RunFrames(5);
    EXPECT_EQ(counter.text, "3");
    EXPECT_EQ(badge.text, "x3!");
    EXPECT_EQ(root.Find("Note")->Get<Label>().text, "-2");
    EXPECT_LT(root.Find("Note")->Position().y, 0);

    // Hiding and showing again happen inside SetValue, with no frame between.
    coins.SetValue(0);
    EXPECT_FALSE(counter.GetObject().ActiveSelf());
    coins.SetValue(1);
    EXPECT_TRUE(counter.GetObject().ActiveSelf());
    // Long enough for the notes to be removed and for the badge to be back at its normal size.
    RunSeconds(2);
    EXPECT_EQ(root.Find("Note"), nullptr);
    EXPECT_EQ(badge.GetObject().localScale, Vec2(1, 1));
}

}  // namespace
