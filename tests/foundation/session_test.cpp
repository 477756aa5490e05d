/*
 * Drives the running app through focus, pause and wall clock changes and checks when a new session
 * begins and what its totals count.
 */
#include "engine/core/time.h"
#include "engine/engine.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/foundation_test.h"
#include "foundation/state/infra_state_logic.h"
#include "platform/preferences.h"

namespace {

class SessionTest : public AppTest {
protected:
    // The preferences are written before StartGame so that the start finds them as an earlier run
    // would have left them. The listeners come after it, so the first session's own start is not
    // in `heard`.
    SessionTest() {
        StartEngine();
        Preferences::SetInt("last_session_num", 7);
        Preferences::SetString("vantrel_long_game.game_ms", "50000");
        Preferences::SetString("vantrel_long_game.game_screen_ms", "40000");
        StartGame();
        session.OnSessionStarted.Subscribe(*this, [this] { heard += "started "; });
        session.OnSessionActivated.Subscribe(*this, [this] { heard += "active "; });
        session.OnSessionDeactivated.Subscribe(*this, [this] { heard += "inactive "; });
    }

    static void LeaveFor(double seconds) {
        Engine::SetFocused(false);
        Time::ShiftWallClock(seconds);
        Engine::SetFocused(true);
    }

    SessionService& session = SessionService::Instance();
    std::string heard;
};

TEST_F(SessionTest, OnlyAnAbsenceOfMoreThanHalfAnHourStartsASession) {
    LeaveFor(1800);
    EXPECT_EQ(heard, "inactive active ");
    EXPECT_EQ(InfraStateLogic::SessionNumber(), 7);

    LeaveFor(1800.001);
    EXPECT_EQ(heard, "inactive active inactive started active ");
    EXPECT_EQ(InfraStateLogic::SessionNumber(), 8);
    // The stored number is one ahead: 7 is read at the start and becomes the running session's,
    // then the second session takes 8 and leaves 9.
    EXPECT_EQ(Preferences::GetInt("last_session_num"), 9);
    EXPECT_EQ(session.SessionTimeMs(), 0);
    EXPECT_EQ(EventsNamed("app.session_start").size(), 2u);
}

TEST_F(SessionTest, AbsenceCountsFromTheLaterOfFocusLossAndPause) {
    Engine::SetFocused(false);
    // Forty minutes pass in all, but only the twenty since the pause count, which is under the
    // limit.
    Time::ShiftWallClock(20 * 60);
    Engine::SetPaused(true);
    Time::ShiftWallClock(20 * 60);
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    EXPECT_EQ(heard, "inactive active ");
}

TEST_F(SessionTest, TotalsGrowAcrossSessions) {
    Time::ShiftWallClock(10);
    LeaveFor(5);
    LeaveFor(3600);
    Time::ShiftWallClock(2);
    // The five second absence counts as game time but not as game screen time. The hour away,
    // which ends the session, counts in neither.
    EXPECT_EQ(session.GameTimeMs(), 50'000 + 10'000 + 5'000 + 2'000);
    EXPECT_NEAR(session.GameScreenTimeMs(), 40'000 + 10'000 + 2'000, 2);

    Engine::SetFocused(false);
    Time::ShiftWallClock(3600);
    const int64_t storedWhileAway = session.GameTimeMs();
    Engine::SetFocused(true);
    EXPECT_EQ(session.GameTimeMs(), storedWhileAway);
}

}  // namespace
