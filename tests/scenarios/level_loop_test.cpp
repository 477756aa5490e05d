/*
 * Plays levels from the lobby and back to check where a player without lives and a level that
 * cannot be built lead.
 */
#include "scenarios/level_scenario.h"

namespace {

using LevelLoop = LevelScenario;

TEST_F(LevelLoop, DecliningMoreLivesAtTheFirstLevelLeadsToTheLobby) {
    SkipTutorial(1);
    SetPrefs({{PrefKey::kLives, 0}});
    const Launch run = Play({"until GetMoreLivesCanvas \n wait 1 \n click CloseBtn", Piece::kReachLobby});
    EXPECT_THAT(run.end.buttons, Contains("PlayBtn"));
}

TEST_F(LevelLoop, ALevelThatCannotBeBuiltIsReportedAndCanBeLeftForFree) {
    // Level 4 is won first, which makes the broken fifth level the next one; its empty first cell
    // puts eb4-x in column 3.
    levels = TrivialLevels(4) + "L\n,p,eb4-x,g\n";
    const Launch run = PlayLevel(Piece::kWin, "click CloseBtn", Piece::kReachLobby, Piece::kStartLevel,
                                 Piece::kAskToExit, "click LeaveBtn", Piece::kReachLobby);
    EXPECT_THAT(run.log, HasSubstr("Bad cell code 'eb4-x' in row 1, column 3"));
    EXPECT_EQ(Pref(PrefKey::kLives), 5);
}

}  // namespace
