/*
 * Draws immediate-mode widgets from a component's OnGui and checks how they share clicks, keys and
 * the screen with canvas objects and the game. Run swaps the drawing function and lets frames
 * pass; the function is then called again in later frames until it is replaced. Widgets report
 * clicks through their return values, so the tests count them inside that function.
 */
#include "engine/gui/gui.h"

#include <functional>

#include "driver/actions.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/canvas/canvas_query.h"
#include "engine/input/input.h"
#include "picture_test.h"

namespace {

// Centred on the 720 by 1280 screen: 260 + 100 = 360 and 590 + 50 = 640.
constexpr GuiRect kMiddle{260, 590, 200, 100};
// Text set to the left stays clear of the centre pixel, where the tests look for the background
// colour.
constexpr GuiStyle kRedStyle{.background = Color::Hex(0xFF0000), .alignment = GuiAlignment::MiddleLeft};

// The function must be set before the first frame, because calling an empty std::function throws.
struct Widgets final : Component {
    std::function<void()> draw;
    void OnGui() override { draw(); }
};

class GuiTest : public PictureTest {
protected:
    // The function outlives this call, so locals that it captures by reference must live as long
    // as frames run.
    void Run(std::function<void()> draw) {
        widgets.draw = std::move(draw);
        RunFrames(2);
    }

    /// A blue canvas button in the middle of the screen.
    Canvas& AddCanvasButton(int& clicks) {
        Canvas& canvas = Scene::Create("Canvas").Add<Canvas>();
        GameObject& face = AddImage(canvas.GetObject(), "Go", {}, Color::Hex(0x0000FF)).GetObject();
        face.Add<Button>().onClick.Subscribe(*this, [&clicks] { ++clicks; });
        return canvas;
    }

    Widgets& widgets = Scene::Create("Widgets").Add<Widgets>();
};

TEST_F(GuiTest, WhicheverIsOnTopIsSeenAndTakesTheClick) {
    int guiClicks = 0;
    int canvasClicks = 0;
    Canvas& canvas = AddCanvasButton(canvasClicks);
    Run([&] { guiClicks += Gui::Button(kMiddle, "Go", kRedStyle); });
    Capture();
    EXPECT_EQ(At({0, 0}), kRed);
    // The query lists both kinds under the same name; a widget has no object behind it, a canvas
    // button does.
    EXPECT_FALSE(CanvasQuery::Find("Go")->object);
    Actions::Click("Go");
    EXPECT_EQ(std::pair(guiClicks, canvasClicks), std::pair(1, 0));

    canvas.sortingOrder = Gui::kSortingOrder + 1;
    Capture();
    EXPECT_EQ(At({0, 0}), kBlue);
    EXPECT_TRUE(CanvasQuery::Find("Go")->object);
    Actions::Click("Go");
    EXPECT_EQ(std::pair(guiClicks, canvasClicks), std::pair(1, 1));

    canvas.sortingOrder = 0;
    Run([] {});
    Actions::Click("Go");
    EXPECT_EQ(std::pair(guiClicks, canvasClicks), std::pair(1, 2));
}

// The touch begins while nothing is drawn, and the button then appears under the resting finger.
// Lifting it there must not count, since a click needs its press on the button too.
TEST_F(GuiTest, AFingerThatWasAlreadyDownClicksNothing) {
    Run([] {});
    Input::SendTouch(0, TouchPhase::Began, Screen::kRect.Centre());
    RunFrames();
    int clicks = 0;
    Run([&] { clicks += Gui::Button(kMiddle, "Go", kRedStyle); });
    RunFrames(5);
    Input::SendTouch(0, TouchPhase::Ended, Screen::kRect.Centre());
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, AFieldKeepsTheKeyboardUntilItIsLeftOrGone) {
    std::string text = "ab";
    int gameKeys = 0;
    const auto field = [&] {
        // The game asks before the field is drawn in this frame, so the key has to be withheld
        // because of the focus gained earlier.
        gameKeys += Input::GetKeyDown(Key::W);
        Gui::TextField(kMiddle, text, kRedStyle, "Name");
    };
    Run(field);
    Actions::Click("Name");
    Actions::Press({Key::Backspace});
    Input::SendText("wé");
    Actions::Press({Key::W});
    // Backspace removes the b and the text event adds two characters. The W key itself types
    // nothing.
    EXPECT_EQ(text, "awé");
    EXPECT_EQ(gameKeys, 0);

    Actions::Press({Key::Return});
    Actions::Press({Key::W});
    EXPECT_EQ(gameKeys, 1);

    Actions::Click("Name");
    // The field disappears while it has the focus and must release the keyboard without being left
    // first.
    Run([&] { gameKeys += Input::GetKeyDown(Key::W); });
    Actions::Press({Key::W});
    EXPECT_EQ(gameKeys, 2);
}

TEST_F(GuiTest, WhatIsClippedAwayIsNeitherSeenNorClickedAlsoAfterAnException) {
    int clicks = 0;
    Run([&] {
        // The strip ends at y = 100, far from the button at 590. The scope's destructor has to
        // lift the clip while the exception unwinds the function.
        const Gui::ClipScope clip({0, 0, 720, 100});
        clicks += Gui::Button(kMiddle, "Go", kRedStyle);
        throw std::runtime_error("broken page");
    });
    Actions::ClickAt(Screen::kRect.Centre());
    Capture();
    EXPECT_NE(At({0, 0}), kRed);
    EXPECT_FALSE(CanvasQuery::Find("Go"));
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TakeLoggedExceptions(), testing::Each(testing::HasSubstr("broken page")));
}

}  // namespace
