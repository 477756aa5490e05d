/*
 * Runs tweens and sequences on one object in simulated time and compares its transform and the
 * recorded callbacks with values worked out by hand. SlideTo builds the usual linear move along x,
 * and Note makes a callback that appends a word to a shared list. The order of that list is how
 * the tests see which callbacks ran and when. Nothing advances between calls to RunSeconds, except
 * where a tween acts at once.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "support/app_test.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // Linear easing keeps the expected values simple: halfway in time is halfway in distance.
    Tween SlideTo(float to, float seconds) {
        return Tweens::LocalMoveX(object, to, seconds).SetEase(Ease::Linear);
    }

    GameObject& object = Scene::Create("object");
    // Bound to a field of the object above, so it has to be declared after it.
    float& x = object.localPosition.x;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, FromAppliesAtOnceAndTheDelayAndLoopsFollow) {
    x = 2;
    const Tween tween =
        SlideTo(10, 1).From().SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    EXPECT_EQ(x, 10);
    // Half-second samples: two in the delay at 10, then down through 6 to 2 and back. The delay
    // comes once, not before each loop.
    for (const float expected : {10, 10, 6, 2, 6, 10}) {
        EXPECT_TRUE(tween.IsActive());
        RunSeconds(0.5);
        EXPECT_NEAR(x, expected, 1e-3);
    }
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEachFromWhereTheLastEnded) {
    Sequence(object)
        .Append(SlideTo(4, 1).OnComplete(Note("first")))
        .AppendInterval(1)
        .Append(Sequence(object).Append(SlideTo(8, 1)).AppendCallback(Note("nested")))
        .Join(Tweens::LocalMoveY(object, 3, 0.5f))
        .InsertCallback(0.5f, Note("inserted"))
        .OnComplete(Note("done"));
    // The first move takes second 0 to 1 and the pause 1 to 2, so at 2.5 the nested move is
    // halfway from 4 to 8. The joined y move started with it and has just ended.
    RunSeconds(2.5);
    EXPECT_NEAR(x, 6, 1e-3);
    EXPECT_EQ(object.localPosition.y, 3);
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("inserted", "first", "nested", "done"));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksUntilOneKillsIt) {
    const Sequence sequence(object);
    sequence.Append(SlideTo(1, 0.25f)).AppendCallback([&] {
        notes.emplace_back("lap");
        // Kills the sequence from inside its own callback; two seconds would otherwise hold eight
        // laps of 0.25.
        if (notes.size() == 3) sequence.Kill();
    });
    sequence.SetLoops(Tween::kForever);
    RunSeconds(2);
    EXPECT_EQ(notes.size(), 3);
}

TEST_F(TweenTest, OnlyAKillWithCompletionJumpsToTheEnd) {
    SlideTo(4, 1).OnComplete(Note("skipped")).OnKill(Note("killed"));
    RunSeconds(0.5);
    // A plain kill leaves x where it was, at 2, and runs OnKill but not OnComplete.
    Tweens::KillAll(object);
    RunSeconds(1);
    EXPECT_NEAR(x, 2, 1e-3);

    // Completing needs no time to pass: x jumps to 9, and the steps' callbacks still run before
    // the final one.
    Sequence(object)
        .Append(SlideTo(9, 1))
        .AppendCallback(Note("step"))
        .OnComplete(Note("done"))
        .Kill(Completion::Complete);
    EXPECT_EQ(x, 9);
    EXPECT_THAT(notes, ElementsAre("killed", "step", "done"));
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsOwnerEvenInsideASequence) {
    SlideTo(4, 1).OnComplete(Note("orphan")).OnKill(Note("orphan"));
    // The fixture owns this sequence while the object owns the step in it, so destroying the
    // object removes only the step, and the sequence still completes.
    Sequence(*this).Append(SlideTo(4, 1)).OnComplete(Note("sequence"));
    object.Destroy();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, WhileTimeStandsOnlyUnscaledAndEmptyTweensComplete) {
    Time::SetScale(0);
    SlideTo(1, 0.1f).OnComplete(Note("scaled"));
    SlideTo(1, 0.1f).SetUnscaled().OnComplete(Note("unscaled"));
    SlideTo(1, 0.1f).SetUnscaled().OnComplete(Note("paused")).Pause();
    // A tween of no length and an empty sequence need no time, so they finish even at scale 0,
    // ahead of the unscaled one.
    SlideTo(1, 0).OnComplete(Note("zero"));
    Sequence(object).OnComplete(Note("empty"));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("zero", "empty", "unscaled"));
}

TEST_F(TweenTest, RotationsTakeTheAskedWayAndWobblesReturn) {
    GameObject& wheel = Scene::Create("wheel");
    Tweens::Rotate(object, 350, 1).SetEase(Ease::Linear);
    Tweens::Rotate(wheel, 900, 1, Turn::Full).SetEase(Ease::Linear);
    Tweens::PunchScale(object, {1, 1}, 1);
    Tweens::ShakePosition(object, {1, 1}, 1);
    RunSeconds(0.5);
    // From 0 to 350 the short way is -10 degrees, hence -5 at half time; a full turn covers all
    // 900 and stands at 450.
    EXPECT_NEAR(object.localRotation, -5, 1e-2);
    EXPECT_NEAR(wheel.localRotation, 450, 1e-2);
    EXPECT_NE(object.localScale, Vec2(1, 1));
    EXPECT_NE(object.localPosition, Vec2(0, 0));
    RunSeconds(0.5);
    // Exact equality: the wobble must end on the starting value without leaving a rounding error
    // behind.
    EXPECT_EQ(object.localScale, Vec2(1, 1));
    EXPECT_EQ(object.localPosition, Vec2(0, 0));
}

TEST(EaseTest, EveryEaseIsContinuous) {
    // Walks the enum by number up to InOutBounce, so an ease added after that one would go
    // untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int thousandths) { return Eased(Ease(ease), float(thousandths) / 1000); };
            // Neighbouring samples lie 0.001 apart; the 0.05 margin allows steep curves but no
            // jump.
            ASSERT_NEAR(at(step), at(step + 1), 0.05) << "ease " << ease << " at " << step;
        }
    }
}

}  // namespace
