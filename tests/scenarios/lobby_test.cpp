/*
 * Checks the lobby: moving among stages, starting levels from it, and the offers and settings
 * reached from there. SkipTutorial decides which stages are unlocked, a script clicks through the
 * windows, and the closing dump and the preferences show the outcome. ElementsAre on the windows
 * also proves that no other window is left open.
 */
#include "scenarios/scenario_test.h"

namespace {

using Lobby = ScenarioTest;

// Only the first of the two starts ends in a win, so the score must be the five dots of one
// trivial level.
TEST_F(Lobby, WalksOnAfterAWinAndCountsItsDotsOnce) {
    SkipTutorial(3);
    const Launch run = Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, "click CloseBtn",
                             Piece::kReachLobby, "dump", Piece::kStartLevel});
    EXPECT_THAT(run.dumps[0].windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"Stage 4", "4"}));
    EXPECT_THAT(run.end.windows, ElementsAre("GameHudCanvas"));
    EXPECT_EQ(Pref("game.levelup.total_score"), 5);
}

// Winning level 3 makes level 4 the current one, which is the level set for the notice. The notice
// must come first and, once closed, give way to the start window.
TEST_F(Lobby, ContinueOffersNoAdsAtItsLevelAndThenStartsTheNext) {
    SkipTutorial(3);
    config["remove_ads_notice_level_num"] = 4;
    const Launch run = Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, R"(
        click ContinueBtn
        until RemoveAdsCanvas
        wait 1
        click CloseBtn
        until LevelStartCanvas
        wait 1
        click PlayBtn
        until MenuBtn)"});
    EXPECT_TRUE(run.end.player.alive);
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 3);
}

TEST_F(Lobby, ArrowsStayAmongTheUnlockedStagesAndTheMapFollows) {
    SkipTutorial(12);
    std::string back;
    // Eleven clicks lead from stage 12 to stage 1; the two more check that the arrow stops there.
    for (int click = 0; click < 13; ++click) back += "click PrevLevelBtn \n";
    const Launch run = Play({Piece::kReachLobby, "click NextLevelBtn \n wait 1 \n dump", back, "wait 1"});
    EXPECT_THAT(run.dumps[0].labels, Contains("Stage 12"));
    EXPECT_THAT(run.dumps[0].buttons, Not(Contains("Level1Btn")));
    EXPECT_THAT(run.end.labels, Contains("Stage 1"));
    EXPECT_THAT(run.end.buttons, Contains("Level1Btn"));
}

// SkipTutorial(3) unlocks levels 1 to 3, so pressing level 4 opens nothing. Level 2 opens its
// start window and stays selected once that is closed, as index 1.
TEST_F(Lobby, ALockedLevelIgnoresAPressAndADeclinedOneStaysSelected) {
    SkipTutorial(3);
    const Launch run = Play({Piece::kReachLobby, R"(
        click Level4Btn
        wait 1
        dump
        click Level2Btn
        until LevelStartCanvas
        wait 1
        click CloseBtn
        wait 1)"});
    EXPECT_THAT(run.dumps[0].windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_THAT(run.end.labels, Contains("Stage 2"));
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 1);
}

// The saved level is 9 but the sheet has four. Playing a second level after the win checks that
// moving on from there works too.
TEST_F(Lobby, StaysPlayableWhenTheSheetHasShrunkBelowThePlayersLevel) {
    SkipTutorial(9);
    levels = TrivialLevels(4);
    const Launch run = Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, "click CloseBtn",
                             Piece::kReachLobby, Piece::kStartLevel});
    EXPECT_TRUE(run.end.player.alive);
}

TEST_F(Lobby, TheFreeShieldNeedsItsVideo) {
    SkipTutorial(3);
    config["ads_enabled"] = true;
    Play({Piece::kReachLobby, "click FreeShieldBtn", Piece::kSkipVideo});
    // Compared with 1 rather than 0, because a preference that was never stored reads as null.
    EXPECT_NE(Pref(PrefKey::kShields), 1);
    Play({Piece::kReachLobby, "click FreeShieldBtn", Piece::kWatchVideo});
    EXPECT_EQ(Pref(PrefKey::kShields), 1);
}

TEST_F(Lobby, TheGearLeadsToTheSoundSwitch) {
    SkipTutorial(3);
    const Launch run = Play(
        {Piece::kReachLobby, "click SettingsBtn \n wait 1 \n click SoundToggle \n click CloseBtn \n wait 1"});
    EXPECT_THAT(run.end.windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_EQ(Pref("audio.enabled"), 0);
}

}  // namespace
