/*
 * Checks how a window opens, closes and reopens, and what happens to the tasks waiting on it when
 * these overlap. The fixture holds one window with two animations, opened by activating its object
 * and closed through Close, CloseAwait or plain deactivation. The recurring rule is that a close
 * belongs to one showing: it has to release that showing's waiters and must not disturb a window
 * reopened in the meantime. The last tests cover the animation of parts on its own and a toggle
 * tied to a stored flag.
 */
#include "driver/actions.h"
#include "engine/async/scheduler.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/toggle.h"
#include "ui/ui_test.h"
#include "ui/windows/physics_freeze.h"
#include "ui/windows/window_animation.h"
#include "ui/windows/window_parts_anim.h"

namespace {

class CountingWindow final : public VWindow {
public:
    int timesClosed = 0;
    int ticks = 0;

    // EndWith ties the routine to the current showing, which is what stops the endless loop when
    // the window closes. A tick is counted only after an awaited frame has resumed the routine.
    Task<> Tick() {
        co_await EndWith(Showing());
        for (;; ++ticks) co_await NextFrame();
    }

private:
    void OnClosed() override { ++timesClosed; }
};

void Animate(GameObject& window) {
    window.Add<CanvasGroup>();
    window.Add<WindowAnimation>().VerticalMotion = true;
    WindowPartsAnim& parts = window.Add<WindowPartsAnim>();
    // Needs the window to have its first child by the time this runs. The 50 is the sideways
    // offset at which the opening test finds the button.
    parts.Parts = {{.Target = window.Children()[0], .Type = WindowAnimType::FromRight, .Amount = 50}};
}

class WindowTest : public EngineTest {
protected:
    // Switching the object off and on starts a new showing. Awaiting the close first does so as
    // soon as its waiter is released, when the old close may still have steps to run.
    Task<> ReopenAfter(Task<bool> closed) {
        co_await closed;
        object.SetActive(false);
        object.SetActive(true);
    }

    void Open() {
        object.SetActive(true);
        SecondsUntilDone(window.WaitForOpened());
    }

    void ExpectFullyShown() const {
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_EQ(window.state, VWindowState::Opened);
        EXPECT_EQ(object.Get<CanvasGroup>().alpha, 1);
        EXPECT_EQ(ButtonOf(window).GetObject().Position(), Vec2(0, 100));
        EXPECT_TRUE(ButtonOf(window).CanInteract());
    }

    // Has to stay declared before object, which is initialized from it.
    CountingWindow& window = AddWindow<CountingWindow>("Shop", Animate);
    GameObject& object = window.GetObject();
};

TEST_F(WindowTest, OpensWithBothAnimationsTogetherAndClosesWithThemInTurn) {
    // Stays in scope for the whole test, so the animation times below are measured with it in
    // force.
    const PhysicsFreeze freeze;
    EXPECT_FALSE(window.WaitForClose(true).Result()) << "never opened";
    const Task<> opening = window.WaitForOpening();
    object.SetActive(true);
    EXPECT_TRUE(opening.IsDone());
    // The resting place is (0, 100). The part animation adds 50 to x and the vertical motion 400
    // to y, both from the moment of activation.
    EXPECT_EQ(ButtonOf(window).GetObject().Position(), Vec2(50, 500));
    EXPECT_NEAR(SecondsUntilDone(window.WaitForOpened()), 0.5f, kFewFramesSec);
    ExpectFullyShown();
    EXPECT_EQ(VWindow::ActiveWindows.size(), 1u);

    // The argument chooses the moment: false is released as soon as Close is called, true only
    // after the closing animations, 0.75 s later. Both receive the value given to Close.
    const Task<bool> early = window.WaitForClose(false);
    const Task<bool> late = window.WaitForClose(true);
    window.Close(true);
    EXPECT_TRUE(early.Result());
    EXPECT_NEAR(SecondsUntilDone(late), 0.75f, kFewFramesSec);
    EXPECT_TRUE(late.Result());
    EXPECT_EQ(window.state, VWindowState::Closed);
    // The window enters from 400 above and leaves to 400 below, so reopening has to put it back.
    EXPECT_EQ(object.Position().y, -400);
    EXPECT_TRUE(VWindow::ActiveWindows.empty());

    Open();
    ExpectFullyShown();
}

TEST_F(WindowTest, WithoutAnimationsEverythingHappensInsideTheCall) {
    VWindow& plain = AddWindow("Plain");
    plain.GetObject().SetActive(true);
    EXPECT_EQ(plain.state, VWindowState::Opened);
    EXPECT_TRUE(plain.CloseAwait().HasOutcome());
    EXPECT_FALSE(plain.GetObject().ActiveSelf());
}

TEST_F(WindowTest, AClosingWindowIgnoresClicksAndFurtherCloses) {
    int claims = 0;
    ButtonOf(window).onClick.Subscribe(*this, [&] {
        ++claims;
        window.Close(true);
    });
    Open();
    Actions::Click("ShopBtn");
    // Only a few frames after the first click, so the closing window is still on screen and the
    // button can be found; its handler must not run again.
    Actions::Click("ShopBtn");
    // Joins the close already under way. Its false must not replace the true of the first close.
    SecondsUntilDone(window.CloseAwait(false));
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(window.closeWithActionDone);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(window.timesClosed, 1);
}

TEST_F(WindowTest, ACloseInMidOpeningReleasesTheWaitersAndNeverOpens) {
    // Opening takes 0.5 s, about 30 frames, so each of these counts falls before its end.
    for (const int frames : {0, 5, 20}) {
        object.SetActive(true);
        const Task<> opened = window.WaitForOpened();
        RunFrames(frames);
        const Task<> closed = window.CloseAwait();
        EXPECT_FALSE(RunUntil([&] { return window.state == VWindowState::Opened; }, 2));
        // The waiter for the opening is released too, although the window never got there; it
        // would otherwise hang.
        EXPECT_TRUE(opened.HasOutcome() && closed.HasOutcome());
        EXPECT_EQ(window.state, VWindowState::Closed);
    }
    Open();
    ExpectFullyShown();
}

TEST_F(WindowTest, AnOldCloseNeverHidesAReopenedWindow) {
    for (const bool withAnimation : {false, true}) {
        Open();
        ReopenAfter(window.WaitForClose(withAnimation)).Forget();
        window.Close();
        RunSeconds(2);
        ExpectFullyShown();
    }
    // Closing takes 0.75 s, so both moments fall inside it. The completed task makes ReopenAfter
    // reopen without waiting for the close.
    for (const double closingSec : {0.2, 0.6}) {
        const Task<> closed = window.CloseAwait();
        RunSeconds(closingSec);
        ReopenAfter(CompletedTask(true)).Forget();
        EXPECT_TRUE(closed.HasOutcome());
        RunSeconds(2);
        ExpectFullyShown();
    }
}

TEST_F(WindowTest, ClosingAHiddenWindowStillHandsOverTheResult) {
    Open();
    const Task<bool> afterDeactivation = window.WaitForClose(true);
    object.SetActive(false);
    window.Close(true);
    EXPECT_TRUE(afterDeactivation.Result());
    // Plain deactivation does not run OnClosed, and the later Close only delivers the result.
    EXPECT_EQ(window.timesClosed, 0);

    Open();
    const Task<bool> afterHiding = window.WaitForClose(true);
    SecondsUntilDone(window.AnimateAndDisableWindow());
    // Hiding with animation is not a close: the state stays Opened and the waiter stays pending
    // until Close is called, which then does run OnClosed.
    EXPECT_EQ(window.state, VWindowState::Opened);
    EXPECT_FALSE(afterHiding.IsDone());
    window.Close();
    EXPECT_FALSE(afterHiding.Result());
    EXPECT_EQ(window.state, VWindowState::Closed);
    EXPECT_EQ(window.timesClosed, 1);
}

TEST_F(WindowTest, ARoutineOfOneShowingDoesNotWakeInTheNext) {
    Open();
    window.Tick().Forget();
    SecondsUntilDone(window.CloseAwait());
    const int ticks = window.ticks;
    // Reopening takes about half a second of frames, in which a leftover routine would raise the
    // count.
    Open();
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(window.ticks, ticks);
}

TEST_F(WindowTest, PartsRunInTurnOrTogether) {
    WindowPartsAnim& parts = Scene::Create("Parts").Add<WindowPartsAnim>();
    GameObject& first = parts.GetObject().AddChild("First");
    GameObject& second = parts.GetObject().AddChild("Second");
    // The default Dur is 0.5 s and the entry without a target adds no time. In turn: 0.1 + 0.5 +
    // 0.2 + 0.3 = 1.1 s. Together, the longest part decides: 0.1 + 0.5 + 0.2 = 0.8 s.
    parts.Parts = {{.Target = first, .Pre = 0.1f, .Post = 0.2f}, {}, {.Target = second, .Dur = 0.3f}};

    const Task<> inTurn = parts.StartOpenAnim();
    // A part whose turn comes later is already put in its starting state, so it does not show at
    // full size while it waits.
    EXPECT_EQ(second.localScale, Vec2(0, 0));
    EXPECT_NEAR(SecondsUntilDone(inTurn), 1.1f, kFewFramesSec);
    EXPECT_EQ(second.localScale, Vec2(1, 1));
    parts.Parallel = true;
    EXPECT_NEAR(SecondsUntilDone(parts.StartCloseAnim()), 0.8f, kFewFramesSec);
    EXPECT_EQ(first.localScale, Vec2(0, 0));
}

TEST_F(WindowTest, AToggleAndItsStoredFlagFollowEachOther) {
    BoolStateProperty flag("flag", [] { return true; });
    Toggle& toggle = AddBox(object, "Toggle", {}).Add<Toggle>();
    VWindow::BindToggleWithState(toggle, flag);
    Open();
    Actions::Click("Toggle");
    EXPECT_FALSE(flag.Value());
    flag.SetValue(true);
    EXPECT_TRUE(toggle.IsOn());
}

}  // namespace
