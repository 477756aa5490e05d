/*
 * Checks how `GameCentral` passes a moment of the game on to counters, analytics, registered
 * `IGameSystem`s and subscribers, and how it gathers the systems' answers to a reward. Strict
 * mocks stand in for the systems, so a call that no test expects is a failure. The fixture starts
 * the services, with an idle time of 3 s, and runs the first frames before a mock is registered.
 * The last tests cover idle time, focus and the values kept in `InfraState`.
 */
#include "services/lifecycle/game_central.h"

#include "engine/input/input.h"
#include "foundation/state/infra_state.h"
#include "platform/launch_settings.h"
#include "services/lifecycle/game_central_service.h"
#include "services_test.h"

using namespace testing;

namespace {

// Also an `Object`, because the tests pass it to `Subscribe` as the owner of a subscription.
class MockSystem : public IGameSystem, public Object {
public:
    MOCK_METHOD(void, App_Open, (), (override));
    MOCK_METHOD(void, App_GainFocus, (), (override));
    MOCK_METHOD(void, App_LoseFocus, (), (override));
    MOCK_METHOD(void, App_Pause, (), (override));
    MOCK_METHOD(void, App_Resume, (), (override));
    MOCK_METHOD(void, App_Close, (), (override));
    MOCK_METHOD(void, Game_Ready, (), (override));
    MOCK_METHOD(void, Level_Ready, (bool), (override));
    MOCK_METHOD(void, Level_Start, (), (override));
    MOCK_METHOD(void, Level_Lost, (const Json&), (override));
    MOCK_METHOD(Task<>, Level_Restart, (), (override));
    MOCK_METHOD(void, Level_InTrouble, (int), (override));
    MOCK_METHOD(void, Level_Won, (const Json&), (override));
    MOCK_METHOD(void, Level_Skipped, (), (override));
    MOCK_METHOD(Task<>, Level_Next, (bool), (override));
    MOCK_METHOD(void, Level_Quit, (), (override));
    MOCK_METHOD(void, Level_Prev, (), (override));
    MOCK_METHOD(void, Level_RecoverFromTrouble, (), (override));
    MOCK_METHOD(void, Game_Complete, (), (override));
    MOCK_METHOD(Task<bool>, Game_Rewarded, (std::string), (override));
    MOCK_METHOD(void, Level_Load, (int), (override));
};

class GameCentralTest : public ServicesTest {
protected:
    GameCentralTest() {
        StartServices({{"idle_sec", 3.0}});
        RunFrames();
    }

    static GameCentral& Hub() { return GameCentral::instance(); }
};

TEST_F(GameCentralTest, AMomentIsCountedThenReportedThenToldThenRaised) {
    StrictMock<MockSystem> system;
    StrictMock<MockFunction<void()>> onWon;
    Hub().Register(system);
    Hub().OnLevelWon.Subscribe(system, onWon.AsStdFunction());

    // Orders all expectations made while it lives, across both mocks, so it has to stay in scope
    // until the last `EXPECT_CALL`.
    const InSequence inOrder;
    EXPECT_CALL(system, Game_Ready);
    // The bag is read inside the call, which proves that the play was counted and reported before
    // the systems were told.
    EXPECT_CALL(system, Level_Ready(false)).WillOnce([] {
        EXPECT_EQ(Bags("level.ready").at(0)["play_num"], 1);
    });
    EXPECT_CALL(system, Level_Won);
    EXPECT_CALL(onWon, Call);
    Hub().Game_Ready();
    // The repeat is dropped: the mock expects a single call, and only one bag is written.
    Hub().Game_Ready();
    Hub().Level_Ready();
    Hub().Level_Won();
    // A skip is counted but not passed to the systems here, as the strict mock would fail on
    // `Level_Skipped`.
    Hub().Level_Skip();

    EXPECT_THAT(Bags("game.ready"), SizeIs(1));
    EXPECT_EQ(InfraState::Instance().WinLevelCount.Value(), 1);
    EXPECT_EQ(InfraState::Instance().SkipLevelCount.Value(), 1);
}

TEST_F(GameCentralTest, ARewardNeedsEverySystemAndEachIsAskedInTurn) {
    // With no mock registered nobody objects, and the reward is granted at once.
    EXPECT_TRUE(Hub().Game_Rewarded("nobody").Result());

    StrictMock<MockSystem> first;
    StrictMock<MockSystem> second;
    Hub().Register(first);
    Hub().Register(second);
    const CompletionSource<bool> video;
    EXPECT_CALL(first, Game_Rewarded("chest")).WillOnce(Return(video.GetTask()));
    const Task<bool> reward = Hub().Game_Rewarded("chest");

    // Set only after the reward was requested: had `second` been asked while `first` was
    // undecided, the strict mock would have failed. It is still asked after the refusal by
    // `first`, and its true does not outweigh that false.
    EXPECT_CALL(second, Game_Rewarded("chest")).WillOnce(Return(CompletedTask(true)));
    video.SetResult(false);
    EXPECT_FALSE(reward.Result());
    EXPECT_EQ(Bags("game.rewarded_result").back().dump(), R"({"source":"chest","rewardAchieved":false})");
}

TEST_F(GameCentralTest, IdleIsRaisedOnceForEachSpellWithoutATouch) {
    int spells = 0;
    Hub().OnIdle.Subscribe(*this, [&] { ++spells; });
    // Long enough for two idle times of 3 s, yet the event comes once, because only a touch begins
    // a new spell.
    RunSeconds(8);
    EXPECT_EQ(spells, 1);
    Input::SendMouseButton(true, {1, 1});
    RunSeconds(2.9);
    EXPECT_EQ(spells, 1);
    // 2.9 s and 0.2 s make 3.1 s since the touch, just past the limit.
    RunSeconds(0.2);
    EXPECT_EQ(spells, 2);
}

TEST_F(GameCentralTest, RepeatedFocusReportsAreFilteredAndMarksNeverFall) {
    // The game counts as focused from the start, so both leading reports are ignored. The first
    // false is a loss, the second a repeat, and the last true a gain.
    for (const bool focus : {true, true, false, false, true}) GameCentralService::Instance().OnFocus(focus);
    EXPECT_THAT(Bags("app.lose_focus"), SizeIs(1));
    EXPECT_THAT(Bags("app.gain_focus"), SizeIs(1));

    for (const int level : {5, 3}) InfraState::Instance().ActiveLevelNumFlat.SetValue(level);
    EXPECT_EQ(InfraState::Instance().MaxPlayedLevelNum.Value(), 5);

    for (const bool offline : {true, false}) {
        LaunchSettings::Set("offline", offline);
        EXPECT_EQ(Hub().CheckIfUserIsAdBlocker(), offline);
    }
    // The second check returned false, but the stored mark stays: once set, it is not taken back.
    EXPECT_TRUE(InfraState::Instance().UserIsAdBlocker.Value());
}

}  // namespace
