/*
 * Opens popups through the popup system and the event queue, and follows their handles to see when
 * each one opens, closes or fails. The fixture starts a game, supplies the two canvases that
 * popups are placed on, and registers one template.
 */
#include "foundation/time/game_clock.h"
#include "ui/popups/queued_popups.h"
#include "ui/ui_test.h"

namespace {

// Tests set both fields in the setup callback passed when opening.
class Question final : public PopupWindow {
public:
    int answer = 0;
    bool pauses = false;

private:
    bool ShouldPauseGame() const override { return pauses; }
};

// Has no template of its own, so loading it by type fails. Under the name "Question" a template
// exists, but its object lacks this component.
class Unregistered final : public PopupWindow {};

class PopupTest : public AppTest {
protected:
    PopupTest() {
        StartGame();
        Popups().PopupsCanvas = Scene::Create("Ordinary").Add<Canvas>();
        Popups().FullscreenCanvasWidth = Scene::Create("Wide").Add<Canvas>();
        UIPopupsSystem::RegisterTemplate("Popups/Question",
                                         {"Question", [](GameObject& root) { root.Add<Question>(); }});
    }

    static UIPopupsSystem& Popups() { return UIPopupsSystem::instance(); }
};

TEST_F(PopupTest, PopupsStackOverTheirPanelsAndCloseFromTheTop) {
    const auto lower = Popups().OpenPopup<Question>({}, true, [](Question& popup) { popup.pauses = true; });
    const auto upper = Popups().OpenPopup<Question>({}, true, [](Question& popup) {
        popup.Fullscreen = true;
        popup.FixedType = FixedWindowType::Mixed;
    });
    SecondsUntilDone(upper.WaitForOpen());
    EXPECT_EQ(upper.Window()->GetObject().Parent()->name, "Wide");
    const GameObject& canvas = Popups().PopupsCanvas->GetObject();
    // The first child is a half-transparent panel, and the popup follows it so as to be drawn on
    // top.
    EXPECT_EQ(canvas.Children()[0]->Get<Image>().color.a, 0.5f);
    EXPECT_EQ(canvas.Children()[1], &lower.Window()->GetObject());

    SecondsUntilDone(Popups().CloseCurrentPopup());
    EXPECT_TRUE(upper.WaitForClose().HasOutcome());
    // The lower popup asked for the pause, so the game stays paused when only the upper one
    // closes.
    EXPECT_TRUE(Popups().HasOpenWindows() && GameClock::instance().IsPaused());

    lower.Window()->CloseNoAsync();
    // The popup is already closing, and a second request must simply finish with the first.
    SecondsUntilDone(lower.Window()->Close());
    EXPECT_FALSE(Popups().HasOpenWindows() || GameClock::instance().IsPaused());
    EXPECT_TRUE(canvas.Children().empty());
    EXPECT_THROW(Popups().ClosePopup().Result(), std::logic_error);
}

TEST_F(PopupTest, ACloseDuringTheFadeInWaitsUntilThePopupIsOpen) {
    const auto handle = Popups().OpenPopup<Question>({}, true, [this](Question& popup) {
        popup.onOpen.Subscribe(*this, [&popup] { popup.CloseNoAsync(); });
    });
    // The close is requested as the popup starts to open, so the time covers the complete opening
    // as well as the closing.
    EXPECT_NEAR(SecondsUntilDone(handle.WaitForClose()), 0.43f, kFewFramesSec);
    EXPECT_FALSE(Popups().HasOpenWindows());
}

TEST_F(PopupTest, TheQueueGoesOnPastPopupsThatFailToLoad) {
    GameEventsLoop& queue = Scene::Create("Queue").Add<GameEventsLoop>();
    const auto missing = queue.EnqueuePopup<Unregistered>();
    const auto wrongType = Popups().OpenPopup<Unregistered>("Question");
    const auto question =
        queue.EnqueuePopupWithResult<Question, int>([](Question& popup) { return popup.answer; },
                                                    [](Question& popup) {
                                                        popup.answer = 42;
                                                        popup.CloseNoAsync();
                                                    });
    const auto end = question->WaitForEndWithResult();
    SecondsUntilDone(end);
    EXPECT_EQ(end.Result().ResultValue, 42);
    EXPECT_EQ(missing->WaitForEnd().Result().ResultType, EndResultType::Failed);
    EXPECT_THROW(wrongType.WaitForOpen().Result(), std::logic_error);
    EXPECT_FALSE(Popups().HasOpenWindows());
    // The object built for the wrong type must not stay in the scene.
    EXPECT_EQ(Scene::Find("Question"), nullptr);
    // One exception for the missing template and one for the wrong type.
    EXPECT_EQ(TakeLoggedExceptions().size(), 2u);
}

}  // namespace
