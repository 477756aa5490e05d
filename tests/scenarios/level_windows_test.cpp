/*
 * Checks the windows around a level (start, revive, lost, won and level-up) by what they show and
 * what they change in the preferences. A test sets a balance, plays scripted pieces in a launch,
 * then compares the dumps taken on the way, the closing state and the stored balance. The balances
 * are chosen so that a charge or payment made twice would leave a different number. Launches
 * within one test share a folder, so a second launch sees what the first one saved.
 */
#include "foundation/storage/binary_format.h"
#include "platform/files.h"
#include "scenarios/level_scenario.h"

namespace {

// Declines the revive offer that Piece::kDie ends on and waits at the lost window. The leading
// line break lets it be appended straight to another piece.
constexpr char kGiveUp[] = R"(
    click CloseBtn
    until LevelLostCanvas
    wait 2)";

using LevelWindows = LevelScenario;

// A shield costs 200, so 250 coins pay for one and leave 50. The second click cannot be paid and
// opens the shop instead; closing that shows the start window again, which is what the dump
// records.
TEST_F(LevelWindows, TheStartWindowSellsShieldsUntilTheCoinsRunOut) {
    SetPrefs({{PrefKey::kCoins, 250}});
    const Launch run = Play({Piece::kReachLobby, R"(
        click PlayBtn
        until LevelStartCanvas
        wait 1
        click BuyShieldBtn
        wait 0.5
        click BuyShieldBtn
        until ShopCanvas
        wait 1
        click CloseBtn
        wait 1
        dump
        click CloseBtn
        wait 1)"});

    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"STAGE 4", "200"}));
    EXPECT_THAT(run.end.windows, Contains("LobbyCanvas"));
    EXPECT_THAT(run.end.windows, Not(Contains("LevelStartCanvas")));
    EXPECT_EQ(Pref(PrefKey::kCoins), 50);
    EXPECT_EQ(Pref(PrefKey::kShields), 1);
}

// The revive costs 200 of the 900 coins, so a second charge could be paid and would show as 500.
// The first two clicks come at once and the third 1.25 seconds later, when the player is already
// back in play. The last swipe dies again and must end at the lost window.
TEST_F(LevelWindows, CoinsBuyOneReviveHoweverOftenTheButtonIsClicked) {
    SetPrefs({{PrefKey::kCoins, 900}});
    const Launch run = PlayLevel(Piece::kDie, R"(
        dump
        click CoinsBtn
        click CoinsBtn
        dump
        wait 1.25
        click CoinsBtn
        wait 1
        dump
        swipe left
        wait 4)");

    EXPECT_THAT(run.dumps[0].labels, Contains("1 revives left"));
    EXPECT_THAT(run.dumps[1].labels, Contains("0 revives left"));
    EXPECT_TRUE(run.dumps[2].player.alive);
    EXPECT_THAT(run.dumps[2].windows, ElementsAre("GameHudCanvas"));
    EXPECT_EQ(Pref(PrefKey::kCoins), 700);
    EXPECT_THAT(run.end.windows, Contains("LevelLostCanvas")) << "there is no second offer";
}

// The ten seconds after the skipped video are longer than an untouched offer lasts, so finding the
// revive window in the dump shows that the countdown has stopped. The second video is watched to
// its end and revives.
TEST_F(LevelWindows, AVideoRevivesOnlyWhenWatchedAndStopsTheCountdownEitherWay) {
    config["ads_enabled"] = true;
    const Launch run = PlayLevel(Piece::kDie, "click AdBtn", Piece::kSkipVideo,
                                 "wait 10 \n dump \n click AdBtn", Piece::kWatchVideo, "wait 2");

    EXPECT_THAT(run.dumps[0].windows, Contains("LevelReviveCanvas"));
    EXPECT_TRUE(run.end.player.alive);
    EXPECT_THAT(run.end.windows, ElementsAre("GameHudCanvas"));
}

TEST_F(LevelWindows, TheOfferRunsOutAndTheLossTakesOneLife) {
    const Launch run = PlayLevel(Piece::kDie, R"(
        wait 3.5
        dump
        until LevelLostCanvas 2.5
        dump
        wait 2
        dump
        click CloseBtn)",
                                 Piece::kReachLobby);

    EXPECT_THAT(run.dumps[0].windows, Contains("LevelReviveCanvas"));
    // The lost window opens with the old count of five lives and shows four two seconds later.
    EXPECT_THAT(run.dumps[1].labels, IsSupersetOf({"STAGE 4", "5"}));
    EXPECT_THAT(run.dumps[2].labels, Contains("4"));
    EXPECT_THAT(run.end.windows, Not(Contains("GameHudCanvas")));
    EXPECT_EQ(Pref(PrefKey::kLives), 4);
}

// Giving up takes the only life, so replaying asks for more. Closing that window must return to
// the lost one, where the replay button works again. The 1000 coins pay for one refill, and the
// five lives at the end show that starting a level takes none.
TEST_F(LevelWindows, ReplayingAfterTheLastLifeNeedsMoreLives) {
    SetPrefs({{PrefKey::kLives, 1}, {PrefKey::kCoins, 1000}});
    const Launch run = PlayLevel(Piece::kDie, kGiveUp, R"(
        click ReplayBtn
        until GetMoreLivesCanvas
        wait 1
        click CloseBtn
        wait 1
        dump
        click ReplayBtn
        until GetMoreLivesCanvas
        wait 1
        click RefillBtn
        until LevelStartCanvas
        wait 1
        click PlayBtn
        until MenuBtn
        wait 1)");

    EXPECT_THAT(run.dumps[0].windows, Contains("LevelLostCanvas"));
    EXPECT_TRUE(run.end.player.alive);
    EXPECT_THAT(run.end.windows, ElementsAre("GameHudCanvas"));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
}

// Two clicks in a row must open a single chest, which leaves one of the two.
TEST_F(LevelWindows, TheLostWindowOpensOneChest) {
    SetPrefs({{PrefKey::kChests, 2}});
    const Launch run = PlayLevel(Piece::kDie, kGiveUp, R"(
        click ChestBtn
        click ChestBtn
        until ClaimBtn 15
        wait 1
        click ClaimBtn
        wait 1)");

    EXPECT_THAT(run.end.windows, Contains("LevelLostCanvas"));
    EXPECT_THAT(run.end.labels, Contains("opened"));
    EXPECT_EQ(Pref(PrefKey::kChests), 1);
}

TEST_F(LevelWindows, AChestButtonChargesThePriceThatItShows) {
    config["economy_mult"] = 2;
    // The same button is tried at the lost window and at the won window. Preferences outlast a
    // launch, so each round sets them anew.
    for (const std::string& endLevel : {std::string(Piece::kDie) + kGiveUp, std::string(Piece::kWin)}) {
        SetPrefs({{PrefKey::kChests, 0}, {"game.bonus_chest_granted", 1}, {PrefKey::kCoins, 1000}});
        const Launch run = PlayLevel(endLevel, "dump \n click ChestBtn \n until SpinWheelCanvas");
        // A win may pay coins as well, so the balance at the dump is worked out backwards: what is
        // left after the click plus the price of 400.
        const std::string coinsBefore = std::to_string(Pref(PrefKey::kCoins).get<int>() + 400);
        EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"400", coinsBefore.c_str()}));
    }
}

// Moving the level index back to 3 replays level 4 with its record already full. The replay may
// still pay something, so the balance is only required to grow by less than the bonus of 25.
TEST_F(LevelWindows, AllDotsPayOnceEvenAcrossARestart) {
    const Launch first = PlayLevel(Piece::kWin, "dump \n click CloseBtn", Piece::kReachLobby);
    EXPECT_THAT(first.dumps[0].labels, IsSupersetOf({"STAGE 4", "+25"}));
    const int coins = Pref(PrefKey::kCoins);
    EXPECT_GE(coins, 25);

    SetPrefs({{PrefKey::kCurrentLevelIndex, 3}});
    const Launch again = PlayLevel(Piece::kWin);
    EXPECT_THAT(again.end.labels, Contains("STAGE 4"));
    EXPECT_THAT(again.end.labels, Not(Contains(HasSubstr("collected"))));
    EXPECT_LT(Pref(PrefKey::kCoins), coins + 25);
}

// The first launch ends while the won window is still open, so the record has to be stored without
// any click on it.
TEST_F(LevelWindows, QuittingAtTheWonWindowKeepsTheRecord) {
    PlayLevel(Piece::kWin);
    SetPrefs({{PrefKey::kCurrentLevelIndex, 3}});
    EXPECT_THAT(PlayLevel(Piece::kWin).end.labels, Not(Contains("+25")));
}

TEST_F(LevelWindows, QuittingBeforeTheWonWindowKeepsTheStars) {
    // The script stops in the short gap after the goal is reached and before the won window opens.
    // The two assertions below make sure that this moment was hit; otherwise the test would prove
    // nothing about an early quit.
    const Launch run = PlayLevel("swipe up \n wait 0.7");
    ASSERT_FALSE(run.end.player.alive);
    ASSERT_THAT(run.end.windows, Not(Contains("LevelWonCanvas")));
    const Json records =
        BinaryFormat::Decode(Files::Read(folder.Path() / "data/files/level_data_list.vusk_binary").value());
    // A trivial level has three stars on the way up, hence the 3.
    EXPECT_THAT(records.dump(), HasSubstr(R"("PrettyLevelNum":4,"StarsCollected":3)"));
}

TEST_F(LevelWindows, EveryThirdLevelPaysAShieldAndContinueLeadsToTheNext) {
    // Replaces the level 4 that the fixture has set, as the shield is due at level 3.
    SkipTutorial(3);
    const Launch run = PlayLevel(Piece::kWin, "click ContinueBtn \n until LevelStartCanvas 15 \n wait 1");
    EXPECT_THAT(run.end.labels, Contains("STAGE 4"));
    EXPECT_EQ(Pref(PrefKey::kShields), 1);
}

TEST_F(LevelWindows, AMissedDotPaysNothing) {
    // The swipe up takes the dot between the player and the goal, while the dot to the right of
    // the player stays behind: one of two.
    UseLevel("g\nd\np,d\n");
    const Launch run = PlayLevel(Piece::kWin);
    EXPECT_THAT(run.end.labels, Contains(HasSubstr("collected")));
    EXPECT_THAT(run.end.labels, Not(Contains("+25")));
    EXPECT_THAT(run.end.buttons, IsSupersetOf({"ContinueBtn", "CloseBtn"}));
}

TEST_F(LevelWindows, ALevelWithoutDotsCountsAsCleared) {
    // With no dot in the sheet, none of none must count as all and pay the bonus.
    UseLevel("g\nf\np\n");
    EXPECT_THAT(PlayLevel(Piece::kWin).end.labels, Contains("+25"));
}

TEST_F(LevelWindows, ALevelUpGrantsAChestThatADoubleClickSpendsOnce) {
    // The five dots of the win take the score from 998 to 1003, which brings the level-up. The two
    // chests become three with the gift and two again after one is opened; a double click that
    // spent two would leave one.
    SetPrefs({{"game.levelup.total_score", 998}, {PrefKey::kChests, 2}});
    const Launch run = PlayLevel(Piece::kWin, R"(
        click CloseBtn
        until LevelUpCanvas 15
        wait 1
        dump
        click ChestBtn
        click ChestBtn
        until ClaimBtn 15
        wait 1
        click ClaimBtn
        wait 5)",
                                 Piece::kStartLevel);

    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"LEVEL UP!", "2"}));
    EXPECT_EQ(Pref(PrefKey::kChests), 2);
    EXPECT_TRUE(run.end.player.alive) << "the lobby takes input again";
}

using FirstLevel = ScenarioTest;

// This fixture does not skip the tutorial. The ten seconds at the revive window would outlast an
// ordinary offer, yet TutorialBtn can still be clicked afterwards.
TEST_F(FirstLevel, ShowsHowToMoveUntilTheFirstMoveAndRevivesForFree) {
    const Launch run = Play(R"(
        wait 3
        dump
        swipe left
        dump
        until LevelReviveCanvas
        wait 10
        dump
        click TutorialBtn
        wait 3)");

    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"Arrow keys", "Mouse swipe"}));
    EXPECT_THAT(run.dumps[0].buttons, Not(Contains("ShieldBtn")));
    EXPECT_THAT(run.dumps[1].labels, Not(Contains("Arrow keys")));
    EXPECT_THAT(run.dumps[2].buttons, Not(Contains("CoinsBtn")));
    EXPECT_TRUE(run.end.player.alive);
}

TEST_F(FirstLevel, TheHandPassesOverAChestThatCannotBeOpened) {
    // After a restart there is no free chest, no video and too few coins.
    Play("wait 1");
    // Set only after a launch, because a first launch with the tutorial adds a chest and would
    // undo the zero.
    SetPrefs({{PrefKey::kChests, 0}, {"game.bonus_chest_granted", 1}});
    const Launch run = Play({"wait 1", Piece::kWin, "click CloseBtn", Piece::kReachLobby});
    EXPECT_THAT(run.end.windows, Not(Contains("LevelWonCanvas")));
}

}  // namespace
