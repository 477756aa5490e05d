/*
 * Runs small scripts against a headless engine and checks what reaches the game, what is printed
 * and how errors are reported. The fixture builds a canvas with one button, whose clicks it
 * counts, and a Witness component that notes keys, touches and focus changes on each update. Play
 * feeds a script to RunScript and returns its output, while a ScriptError passes through to the
 * test.
 */
#include "driver/script.h"

#include <sstream>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_builder.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/files.h"
#include "support/app_test.h"

using testing::ElementsAre;

namespace {

/// Notes what a game would see of the player.
class Witness : public Component {
public:
    void Update() override {
        // Counts only the frames in which both keys are down together.
        if (Input::GetKey(Key::LShift) && Input::GetKey(Key::S)) ++chordFrames;
        // Without a touch the loop does nothing, so `drag` keeps the last movement after the
        // finger has lifted and can be read when the script is over.
        for (const Finger& finger : Input::Touches()) drag = finger.position - finger.startPosition;
    }
    void OnFocus(bool focused) override { focusChanges.push_back(focused); }

    int chordFrames = 0;
    Vec2 drag{0, 0};
    std::vector<bool> focusChanges;
};

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        canvas.Add<Canvas>();
        GameObject& button = AddImage(canvas, "GoBtn", {.size = {300, 100}}, Colors::kBlack).GetObject();
        // The # in this label lets a test check that it starts no comment inside quotes.
        AddLabel(button, "Text", {.size = {300, 100}}, "Go on # now");
        button.Add<Button>().onClick.Subscribe(*this, [this] { ++clicks; });
    }

    static std::string Play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        RunScript(script, output);
        return output.str();
    }

    // These initializers run after the EngineTest constructor has started the engine and before
    // the body of the ScriptTest constructor, which uses `canvas`.
    GameObject& canvas = Scene::Create("Canvas");
    Witness& witness = Scene::Create("Witness").Add<Witness>();
    int clicks = 0;
};

TEST_F(ScriptTest, KeysSwipesFocusAndTheClockReachTheGame) {
    const auto wallBefore = Time::WallClockMs();
    EXPECT_EQ(Play("wait 1  # a comment\n\nclock 60"), "");
    // One second of waiting adds 1000 ms and the clock command 60000 ms. The exact sum is possible
    // because this clock follows the simulation and not the real time.
    EXPECT_EQ(Time::WallClockMs() - wallBefore, 61000);

    Play("key LShift+S 0.5\nswipe down\nfocus off\nfocus on");
    // Half a second at 60 frames a second.
    EXPECT_EQ(witness.chordFrames, 30);
    EXPECT_EQ(witness.drag.x, 0);
    // Downwards is negative y, and a straight swipe leaves x at exactly 0.
    EXPECT_LT(witness.drag.y, -100);
    EXPECT_THAT(witness.focusChanges, ElementsAre(false, true));
}

TEST_F(ScriptTest, AClickGoesToWhateverCoversItsTarget) {
    Play("until GoBtn\nclick GoBtn\nclick \"Go on # now\"");
    // The first click finds the button by its name and the second by its label; `until` only waits
    // and adds none.
    EXPECT_EQ(clicks, 2);
    // The cover is larger than the button and added after it, so it takes the click. The script
    // still succeeds, but the count stays at 2.
    AddImage(canvas, "Cover", {.size = {400, 400}}, Colors::kWhite);
    Play("click GoBtn");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptTest, DumpAndShotShowTheScreen) {
    const auto picture = folder.Path() / "shot.png";
    // The whole output must parse as one JSON value, so `wait` and `shot` may print nothing.
    const Json dump = Json::parse(Play("wait 0.5\ndump\nshot " + picture.string()));
    // The time comes from the wait before the dump. A scene without a player is reported as one at
    // 0, 0 that is not alive.
    EXPECT_EQ(dump,
              Json::parse(R"({"time": 0.5, "windows": [], "labels": ["Go on # now"], "buttons": ["GoBtn"],
                                    "player": {"x": 0, "y": 0, "alive": false}})"));
    // PNG files begin with these four bytes.
    EXPECT_THAT(Files::Read(picture).value(), testing::StartsWith("\x89PNG"));
}

TEST_F(ScriptTest, AnErrorNamesItsLineAndKind) {
    using enum ScriptError::Kind;
    // The first three lines are well formed and fail only when run: nothing has that name, or
    // /dev/null is no folder to write into. The others cannot be understood as commands.
    for (const auto& [line, kind] :
         std::vector<std::pair<std::string, ScriptError::Kind>>{{"click Nothing", LineFailed},
                                                                {"until Nothing 0.1", LineFailed},
                                                                {"shot /dev/null/a.png", LineFailed},
                                                                {"jump", BadScript},
                                                                {"wait", BadScript},
                                                                {"wait -1", BadScript},
                                                                {"key Left+", BadScript},
                                                                {"swipe around", BadScript},
                                                                {"dump twice", BadScript},
                                                                {"click \"open", BadScript}}) {
        try {
            Play("# first\n" + line);
            // Reached only when the script ran without throwing.
            ADD_FAILURE() << line;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.kind, kind) << line;
            EXPECT_THAT(error.what(), testing::StartsWith("line 2: "));
        }
    }
}

}  // namespace
