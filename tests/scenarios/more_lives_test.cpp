/*
 * Checks the ways to get lives back: coins, a purchase, a video and waiting. The tests start with
 * few lives and compare the stored count and coins after the script. Waiting is simulated by
 * StayAway between two launches, so the clock moves on without the test taking that long.
 */
#include "scenarios/scenario_test.h"

namespace {

constexpr char kShowLives[] = R"(
    click LivesBtn
    wait 1)";

class MoreLives : public ScenarioTest {
protected:
    MoreLives() { SkipTutorial(5); }
};

// A refill costs 1000. With 2500 coins a second charge could be paid too and would leave 500, so
// 1500 proves that only one was made.
TEST_F(MoreLives, ARefillGivesFiveAndADoubleClickPaysOnce) {
    SetPrefs({{PrefKey::kLives, 2}, {PrefKey::kCoins, 2500}});
    const Launch run =
        Play({Piece::kReachLobby, kShowLives, "dump \n click RefillBtn \n click RefillBtn \n wait 1",
              kShowLives, "dump \n click OkBtn \n wait 1"});
    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"2", "1000", "No video"}));
    EXPECT_THAT(run.dumps[1].windows, Contains("GetMoreLivesMaxCanvas"));
    EXPECT_THAT(run.end.windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
    EXPECT_EQ(Pref(PrefKey::kCoins), 1500);
}

// Closing the shop without buying returns to the lives window. After the purchase nobody clicks
// RefillBtn again: closing the shop must carry out the refill, spend the coins and go on to the
// level.
TEST_F(MoreLives, APlayerWithNoLifeAndNoCoinsBuysThemInTheShopAndPlaysOn) {
    SetPrefs({{PrefKey::kLives, 0}});
    const Launch run = Play({Piece::kReachLobby, R"(
        click PlayBtn
        until GetMoreLivesCanvas
        wait 1
        click RefillBtn
        until ShopCanvas
        wait 1
        click CloseBtn
        wait 1
        dump
        click RefillBtn
        until ShopCanvas
        wait 1
        click CoinPack1Btn)",
                             Piece::kConfirmPurchase, "click CloseBtn \n until LevelStartCanvas"});
    EXPECT_THAT(run.dumps[0].windows, Contains("GetMoreLivesCanvas"));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
    EXPECT_EQ(Pref(PrefKey::kCoins), 0);
}

TEST_F(MoreLives, OnlyAVideoWatchedToItsEndAddsALife) {
    config["ads_enabled"] = true;
    SetPrefs({{PrefKey::kLives, 1}});
    // The skipped video must add nothing, and the two quick clicks before the second one must add
    // a single life: from 1 to 2.
    const Launch run = Play({Piece::kReachLobby, kShowLives, "click AdBtn", Piece::kSkipVideo,
                             "click AdBtn \n click AdBtn", Piece::kWatchVideo});
    EXPECT_THAT(run.end.windows, Not(Contains("GetMoreLivesCanvas")));
    EXPECT_EQ(Pref(PrefKey::kLives), 2);
}

TEST_F(MoreLives, LivesReturnWhileTheGameIsClosedAndWhileTheWindowIsOpen) {
    SetPrefs({{PrefKey::kLives, 0}});
    Play(Piece::kReachLobby);
    // These 500 seconds fit two lives at one per 180 seconds, with less than a minute to the
    // third. The 40 seconds in the open window then pass 540, so the third life arrives and the
    // countdown starts again above two minutes.
    StayAway(8 * 60 + 20);
    const Launch run = Play({Piece::kReachLobby, kShowLives, "dump \n wait 40"});
    EXPECT_THAT(run.dumps[0].labels, Contains(testing::MatchesRegex("NEXT IN:\n[0-9]+s")));
    EXPECT_THAT(run.end.labels, Contains(HasSubstr("NEXT IN:\n2m")));
    EXPECT_EQ(Pref(PrefKey::kLives), 3);

    // A whole day would bring far more than five lives, so this checks the upper limit.
    StayAway(24 * 3600);
    EXPECT_THAT(Play({Piece::kReachLobby, kShowLives}).end.windows, Contains("GetMoreLivesMaxCanvas"));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
}

}  // namespace
