/*
 * Plays levels through the buttons of the game's HUD: the pause menu, the exit confirmation and
 * the shield. Scripts mix key presses, clicks and timed waits, and the dumps show whether play
 * stood still or went on in between. The waits are part of what is tested, so changing one can
 * empty a check of its meaning.
 */
#include "scenarios/level_scenario.h"

namespace {

using Hud = LevelScenario;

TEST_F(Hud, ThePauseMenuStopsPlayAndKeepsItsSettings) {
    const Launch run =
        PlayLevel(R"(
        dump
        click MenuBtn
        wait 0.5
        key Up
        click MusicToggle
        dump
        click PlayBtn
        wait 0.5)",
                  Piece::kAskToExit, "click StayBtn \n wait 0.5 \n key Up \n until LevelWonCanvas");

    EXPECT_THAT(run.dumps[1].labels, Contains("LEVEL 4"));
    // Up was pressed under the menu between the two dumps; the same key wins the level once play
    // resumes.
    EXPECT_EQ(run.dumps[1].player.y, run.dumps[0].player.y);
    EXPECT_EQ(Pref("game.music.enabled"), 0);
}

TEST_F(Hud, LeavingBeforeTheFirstMoveIsFree) {
    const Launch run = PlayLevel(Piece::kAskToExit, "click LeaveBtn", Piece::kReachLobby);
    EXPECT_THAT(run.end.windows, Not(Contains("LevelLostCanvas")));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
}

TEST_F(Hud, LeavingInMidDashLosesTheLevelOnce) {
    // The row is long so that the hero is still dashing when the exit is asked for.
    UseLevel("p,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,g\n");
    const Launch run = PlayLevel("key Right", Piece::kAskToExit, "click LeaveBtn \n wait 5");
    EXPECT_THAT(run.end.windows, ElementsAre("GameHudCanvas", "LevelLostCanvas"));
    EXPECT_EQ(Pref(PrefKey::kLives), 4);
}

TEST_F(Hud, ABulletWaitsUnderTheMenuAndTheConfirmation) {
    UseLevel("f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,f,ef<\np\ng\n");
    // The hero outlives 12 seconds under the two windows, yet 3.5 more seconds of play kill him.
    const Launch run = PlayLevel("key Up \n wait 4.5 \n click MenuBtn \n wait 6", R"(
        click ExitBtn
        wait 6
        dump
        click StayBtn
        wait 3.5)");

    EXPECT_TRUE(run.dumps[0].player.alive);
    EXPECT_FALSE(run.end.player.alive);
}

TEST_F(Hud, TheMenuButtonIsDeafWhileALevelEnds) {
    const Launch run = PlayLevel(R"(
        key Left
        wait 0.5
        click MenuBtn
        dump
        until LevelReviveCanvas
        wait 1
        click CloseBtn
        until ReplayBtn
        wait 1
        click ReplayBtn
        until LevelStartCanvas
        wait 1
        click PlayBtn
        wait 1
        key Up
        wait 0.7
        click MenuBtn
        dump
        until LevelWonCanvas)");

    for (const Dump& dump : run.dumps) EXPECT_THAT(dump.windows, ElementsAre("GameHudCanvas"));
}

TEST_F(Hud, AShieldTakesItsButtonsPlaceForThirtySecondsOfPlay) {
    SetPrefs({{PrefKey::kShields, 8}});
    // Play lasts 20 + 9 = 29 seconds by the dump; counting the menu's 20 would make 49, and the
    // button would already be back.
    const Launch run = PlayLevel(R"(
        click ShieldBtn
        wait 20
        click MenuBtn
        wait 20
        click PlayBtn
        wait 9
        dump
        until ShieldBtn 2)");

    EXPECT_THAT(run.dumps[0].buttons, Not(Contains("ShieldBtn")));
    EXPECT_THAT(run.end.labels, Contains("7"));
    EXPECT_EQ(Pref(PrefKey::kShields), 7);
}

}  // namespace
