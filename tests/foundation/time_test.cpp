/*
 * Checks how times are shown and stored, and how timers and the game clock react to pauses. The
 * text and date tests need no engine, while the others run simulated seconds. The clock tests mix
 * delays, sequences and pause requests to show who may resume what.
 */
#include <cstdlib>
#include <ctime>

#include "engine/scene/scene.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/foundation_test.h"
#include "foundation/time/game_clock.h"

namespace {

using TimeTest = FoundationTest;

class GameClockTest : public FoundationTest {
protected:
    GameClock& clock = Scene::Create("Clock").Add<GameClock>();
};

TEST(TimeTextTest, RoundedSixtiesAreCarried) {
    // Seconds are rounded before they are split, so 59.6 becomes 60 and then "1m 0s", not "60s".
    // From an hour on the seconds are dropped: 3725 is 1h 2m 5s and gives "1h 2m".
    const std::pair<float, const char*> cases[] = {{-5, "-5s"},        {-0.2f, "0s"},  {59.4f, "59s"},
                                                   {59.6f, "1m 0s"},   {61, "1m 1s"},  {119.7f, "2m 0s"},
                                                   {3599.6f, "1h 0m"}, {3725, "1h 2m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::SecondsToNiceTimeSpanString(seconds), text);
}

TEST(DateTimeTest, LocalDatesKeepTheirInstantAcrossTheEndOfSummerTime) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // 00:30 UTC, which is 02:30 in summer time. An hour later the clocks have gone back and show
    // 02:30 again, so the text alone cannot tell the two apart.
    constexpr int64_t kHalfAnHourBeforeMs = 1'698'539'400'000;
    const DateTime summer = TimeUtils::UnixTimeMsToDateTime(kHalfAnHourBeforeMs);
    const DateTime winter = TimeUtils::UnixTimeMsToDateTime(kHalfAnHourBeforeMs + 3'600'000);
    EXPECT_EQ(summer.ToString(), "2023-10-29 02:30:00");
    EXPECT_EQ(winter.ToString(), "2023-10-29 02:30:00");
    EXPECT_EQ(winter.SecondsSince(*DateTime::FromBinary(summer.ToBinary())), 3600);

    const auto utcTicks = static_cast<uint64_t>(DateTime::FromUnixTimeMs(kHalfAnHourBeforeMs).Ticks());
    // The top two bits hold the kind, 2 for local, and the rest the ticks in UTC. That is what
    // keeps the hour between the two dates.
    EXPECT_EQ(static_cast<uint64_t>(summer.ToBinary()), uint64_t{2} << 62 | utcTicks);
    EXPECT_EQ(DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary()), DateTime());
}

TEST(DateTimeTest, OnlyRealDatesParse) {
    EXPECT_EQ(DateTime::Parse(" 2024-02-29T07:05 ")->ToString(), "2024-02-29 07:05:00");
    EXPECT_EQ(DateTime::Parse("12/31/9999 23:59:59")->ToString(), "9999-12-31 23:59:59");
    // Month 257 would pass as 1 if it were cut down to a byte.
    for (const char* text :
         {"", "2023-02-29", "2024-257-01", "2024-01", "2024-01-01 24:00", "0-1-1", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(TimeTest, OnlyThePauseThatStoppedTheTimerResumesIt) {
    GameTimer timer;
    RunSeconds(1);
    {
        const PauseScope pause = timer.Pause();
        // The timer is already paused, so this second pause did not stop it, and ending it must
        // not start it again. Only the seconds before and after the block count.
        timer.Pause().Dispose();
        RunSeconds(1);
    }
    RunSeconds(1);
    EXPECT_NEAR(timer.GameTime(), 2, 0.01);

    timer.Pause().Detach();
    // Reset clears the time but does not resume: the detached pause still holds, so the time stays
    // at 0.
    timer.Reset();
    RunSeconds(1);
    EXPECT_EQ(timer.GameTime(), 0);
}

TEST_F(GameClockTest, RequestsAreCountedAndHoldDelaysAndSequences) {
    const Task<> animation =
        clock.WaitForSequenceCompletion(clock.CreatePausableSequence(*this).AppendInterval(1));
    const Task<> delay = clock.DelayGameTimeSec(1);
    GameClock::PauseSection first = clock.Pause();
    GameClock::PauseSection second = clock.Pause();
    const Task<> resumed = clock.WaitUntilResumed();
    // Pause(false) asks for nothing, so its end takes no request away. Ending `first` twice counts
    // once. `second` therefore still holds the clock for the two seconds below.
    clock.Pause(false).Dispose();
    first.Dispose();
    first.Dispose();
    RunSeconds(2);
    EXPECT_FALSE(animation.IsDone() || delay.IsDone() || resumed.IsDone());

    second.Dispose();
    // The tasks were made before the pause with a full second to go: 0.9 seconds are too few, 1.1
    // are enough.
    RunSeconds(0.9);
    EXPECT_TRUE(resumed.IsDone());
    EXPECT_FALSE(animation.IsDone() || delay.IsDone());
    RunSeconds(0.2);
    EXPECT_TRUE(animation.IsDone() && delay.IsDone());
    EXPECT_EQ(TimesLogged("Game Paused"), 1);
    EXPECT_EQ(TimesLogged("Game Resumed"), 1);
}

TEST_F(GameClockTest, SurplusResumeDoesNotDefeatTheNextPause) {
    // Nothing is paused yet. If this took the count below zero, the next pause would only bring it
    // back to zero and the clock would run on.
    clock.Resume();
    clock.Pause().Detach();
    EXPECT_TRUE(clock.IsPaused());
    clock.Resume();
    EXPECT_FALSE(clock.IsPaused());
}

TEST_F(GameClockTest, TimerFollowsTheSessionButSequencesDoNot) {
    SessionService::Instance().OnFocus(false);
    EXPECT_TRUE(clock.IsPaused());

    const Sequence sequence = clock.CreatePausableSequence(*this).AppendInterval(1);
    const auto pause = clock.Pause();
    SessionService::Instance().OnFocus(true);
    // The clock counts as running once the focus is back, although `pause` is still held. The
    // sequence obeys that request and stays stopped.
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_FALSE(sequence.IsPlaying());
}

}  // namespace
