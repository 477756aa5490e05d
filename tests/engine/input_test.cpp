/*
 * Sends raw input events and checks what the game can ask about them frame by frame. Events wait
 * until the next frame takes them in, and a release that arrives together with its press is put
 * off by one frame so that both can be seen. Mouse, touches and keys each keep their state between
 * frames, while text, wheel and the down and up edges last for one.
 */
#include "engine/input/input.h"

#include "support/app_test.h"

using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    Input::SendKey(Key::LShift, true);
    Input::SendKey(Key::S, true);
    Input::SendKey(Key::S, false);
    Input::SendKey(Key::LShift, false);
    RunFrames(1);
    // The releases keep their order, so Shift still counts as held in the frame in which S goes
    // down.
    EXPECT_TRUE(Input::GetKeyDown(Key::S) && Input::GetKey(Key::LShift));
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::S) && !Input::GetKey(Key::LShift));

    Input::SendMouseButton(true, {10, 10});
    Input::SendMouseMove({200, 10});
    Input::SendMouseButton(false, {300, 10});
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // The move and the release wait behind the press, so the first frame still shows where it
    // happened. The second then brings the whole way at once: 300 - 10 = 290.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::Fingers().at(0).delta, Vec2(290, 0));
    RunFrames(1);
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndTextAndWheelLastOneFrame) {
    Input::SendKey(Key::Up, true);
    Input::SendText("a");
    Input::SendText("é");
    Input::SendWheel(-2);
    RunFrames(1);
    EXPECT_EQ(Input::TypedText(), "aé");
    EXPECT_EQ(Input::WheelDelta(), -2);

    // A repeated down event for a held key is no new press.
    Input::SendKey(Key::Up, true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKey(Key::Up) && !Input::GetKeyDown(Key::Up));
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::WheelDelta(), 0);
}

// Without a pressed button the mouse is no finger, which leaves one; pressed, it joins the two
// touches. Touches come in the order in which they began, not by id.
TEST_F(InputTest, ThePressedMouseIsAFingerButNoTouch) {
    Input::SendMouseMove({5, 5});
    Input::SendTouch(7, TouchPhase::Began, {1, 1});
    RunFrames(1);
    EXPECT_EQ(Input::Fingers().size(), 1u);
    Input::SendMouseButton(true, {5, 5});
    Input::SendTouch(3, TouchPhase::Began, {2, 2});
    RunFrames(1);
    EXPECT_EQ(Input::Fingers().size(), 3u);
    EXPECT_THAT(Input::Touches(),
                testing::ElementsAre(testing::Field(&Finger::id, 7), testing::Field(&Finger::id, 3)));
}

// The second tap lands 5 away and drifts by 3, and still counts as the same spot. The third is
// elsewhere and the fourth comes a second later, so both start again at 1.
TEST_F(InputTest, QuickTapsOnOneSpotCountUp) {
    std::vector<int> counts;
    Input::OnFingerTap().Subscribe(*this, [&](const Finger& finger) { counts.push_back(finger.tapCount); });
    const auto press = [](Vec2 from, Vec2 to, int frames) {
        Input::SendMouseButton(true, from);
        RunFrames(frames);
        Input::SendMouseButton(false, to);
        RunFrames(3);
    };
    press({0, 0}, {0, 0}, 2);
    press({5, 0}, {8, 0}, 2);
    press({400, 0}, {400, 0}, 2);
    RunSeconds(1);
    press({400, 0}, {400, 0}, 2);
    // Held for 60 frames, or moved by 200 as in the last press, it is no tap and reports nothing.
    press({400, 0}, {400, 0}, 60);
    press({400, 0}, {600, 0}, 2);
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1, 1));
}

TEST(KeyTest, NamesLeadBackToTheirKeys) {
    // Going through every value also catches two keys that share a name, since one of them would
    // lead back to the other.
    for (int i = 0; i < kKeyCount; ++i)
        EXPECT_EQ(ParseKey(KeyName(static_cast<Key>(i))), static_cast<Key>(i));
    EXPECT_EQ(ParseKey("lshift"), Key::LShift);
    EXPECT_EQ(ParseKey("Right"), Key::Right);
    EXPECT_EQ(ParseKey("Sideways"), std::nullopt);
}
