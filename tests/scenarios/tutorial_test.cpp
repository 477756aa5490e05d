/*
 * Plays the tutorial from scripts joined out of short visits, each following the hand from button
 * to button. kWhole covers it in one launch, from inside the first level to the end. kSteps cuts
 * the same path into steps; the restart tests quit after one of them and play what is then left in
 * a second launch on the same data folder. Finish holds the checks they share: a free player at
 * stage 3 who can start a level.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "scenarios/scenario_test.h"

namespace {

/// Waits for the hand and presses that button. The blur takes the press if the hand points elsewhere.
std::string Follow(std::string_view button) {
    // The newline at the end lets the results be joined with +, as the next command needs a line
    // of its own.
    return fmt::format("until TutorialHand 20 \n wait 0.5 \n click {} \n wait 0.5 \n", button);
}

const std::string kWinLevel = "until MenuBtn \n wait 1 \n swipe up \n until LevelWonCanvas \n";
// These strings are built in the order they are written, so each must stay below those it is
// joined from.
const std::string kShopVisit = Follow("ShopBtn") + Follow("FreeShieldBtn") + Follow("CloseBtn");
const std::string kClaimVisit = Follow("MissionsBtn") + Follow("ClaimBtn") + Follow("CloseBtn");
const std::string kIdleVisit = Follow("MissionsBtn") + Follow("CloseBtn");

const std::string kSecondLevel = Follow("Level2Btn") + Follow("ShieldBtn") + kWinLevel + Follow("CloseBtn");
const std::string kFromStageTwo = kSecondLevel + kClaimVisit;
const std::string kWhole =
    kWinLevel + Follow("ChestBtn") + Follow("ClaimBtn") + Follow("CloseBtn") + kShopVisit + kFromStageTwo;

// How the tutorial goes on after a restart. A level that was won but not yet left is played again.
const std::string kAfterFirstWin = kShopVisit + Follow("Level1Btn") + kWhole;
const std::string kAtStageTwo = kIdleVisit + kFromStageTwo;
// The mission is claimed before the second level is replayed, so the visit after the replay claims
// nothing.
const std::string kAfterSecondWin = kClaimVisit + kSecondLevel + kIdleVisit;
const std::string kAfterClaim = kIdleVisit + kSecondLevel + kIdleVisit;

// One stretch of the tutorial. `script` carries on from where the step before it ended;
// `afterRestart` finishes the tutorial when the game was quit at the end of this step.
struct Step {
    const char* name;
    std::string script;
    std::string afterRestart;
};

// The order matters, as a test plays the rows from the first to its own as one script. Quitting
// between FirstWin and FreeShield brings the first level back; from Walk on, the game resumes at
// stage 2.
const std::vector<Step> kSteps{
    {"FirstLevel", "until MenuBtn \n", kWhole},
    {"FirstWin", kWinLevel, kAfterFirstWin},
    {"Chest", Follow("ChestBtn"), kAfterFirstWin},
    {"Prize", Follow("ClaimBtn"), kAfterFirstWin},
    {"Clouds", Follow("CloseBtn"), kAfterFirstWin},
    {"Shop", Follow("ShopBtn"), kAfterFirstWin},
    {"FreeShield", Follow("FreeShieldBtn"), kAfterFirstWin},
    {"Walk", Follow("CloseBtn"), kAtStageTwo},
    {"SecondLevel", Follow("Level2Btn"), kAtStageTwo},
    {"Shield", Follow("ShieldBtn"), kAtStageTwo},
    {"SecondWin", kWinLevel, kAfterSecondWin},
    {"SecondClouds", Follow("CloseBtn"), kAfterSecondWin},
    {"Missions", Follow("MissionsBtn"), kAfterSecondWin},
    {"MissionClaimed", Follow("ClaimBtn"), kAfterClaim},
    {"LastWalk", Follow("CloseBtn"), ""},
};

class Tutorial : public ScenarioTest {
protected:
    /// Plays the script, which must leave a free player at stage 3.
    void Finish(const std::string& script) {
        // The dump shows the lobby, while `end` is taken inside the level started after it.
        const Launch run = Play({script, Piece::kReachLobby, "dump", Piece::kStartLevel});
        EXPECT_THAT(run.dumps.back().labels, Contains("Stage 3"));
        EXPECT_THAT(run.dumps.back().buttons, IsSupersetOf({"ChestBtn", "FreeShieldBtn", "PrevLevelBtn"}));
        EXPECT_TRUE(run.end.player.alive);
        EXPECT_EQ(Pref(PrefKey::kTutorialActive), 0);
    }
};

TEST_F(Tutorial, ANewInstallIsLedThroughIt) {
    config = {{"privacy_system", true}, {"privacy_notice_for_all", true}, {"ads_enabled", true}};
    Finish("until PrivacyNoticeCanvas \n wait 0.5 \n click CloseBtn \n" + kWhole);
}

TEST_F(Tutorial, AKeyPressedUnderThePrivacyNoticeIsDroppedAndOneAfterItDashes) {
    config = {{"privacy_system", true}, {"privacy_notice_for_all", true}};
    const Launch run = Play({"until PrivacyNoticeCanvas \n wait 0.5 \n dump \n key Up \n wait 1",
                             "click CloseBtn \n wait 1 \n dump \n key Up \n until LevelWonCanvas"});
    const Dump& underNotice = run.dumps[0];
    const Dump& afterIt = run.dumps[1];
    EXPECT_THAT(afterIt.windows, Not(Contains("PrivacyNoticeCanvas")));
    // A key press kept until the notice closed would have moved the player by now.
    EXPECT_EQ(afterIt.player.y, underNotice.player.y);
    EXPECT_THAT(afterIt.labels, Contains("Arrow keys"));
}

TEST_F(Tutorial, ThePlayButtonServesAsWellAsTheMapsAndLeavesNoHandBehind) {
    // Levels are counted from 0 here, so 1 unlocks level 2: the state after a first win, without
    // playing it.
    SetPrefs({{"game.game.max_unlocked_level_num", 1}});
    const Launch run =
        Play({kShopVisit, "until TutorialHand \n dump", Follow("PlayBtn"), kWinLevel, Follow("ChestBtn"),
              Follow("ClaimBtn"), Follow("CloseBtn"), kShopVisit, kFromStageTwo});
    EXPECT_THAT(run.dumps[0].buttons, Not(Contains("ChestBtn")));
    EXPECT_EQ(Pref(PrefKey::kCurrentLevelIndex), 2);
}

TEST_F(Tutorial, WhileTheHandPointsAtTheMapTheLobbyOpensNoWindow) {
    SetPrefs({{"game.game.max_unlocked_level_num", 1}});
    std::string strayClicks;
    for (const char* button : {"ShopBtn", "CoinsBtn", "LivesBtn", "MissionsBtn"}) {
        strayClicks += fmt::format("click {} \n wait 1 \n dump \n", button);
    }
    const Launch run =
        Play({kShopVisit, "until TutorialHand", strayClicks, Follow("Level1Btn"), "until MenuBtn"});

    for (const Dump& dump : run.dumps) {
        // The match is exact, so a window opened by one of the stray clicks fails it.
        EXPECT_THAT(dump.windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    }
    EXPECT_EQ(Pref(PrefKey::kShields), 1);
}

TEST_F(Tutorial, EndsWithASheetOfTwoLevels) {
    levels = TrivialLevels(2);
    const Launch run = Play({kWhole, Piece::kReachLobby});
    EXPECT_THAT(run.end.buttons, Contains("ChestBtn"));
    EXPECT_EQ(Pref(PrefKey::kTutorialActive), 0);
}

class TutorialRestart : public Tutorial, public testing::WithParamInterface<std::size_t> {};

TEST_P(TutorialRestart, CanBeFinished) {
    std::string untilQuit;
    // For parameter 2 this joins FirstLevel, FirstWin and Chest; the game then quits with the
    // prize still unclaimed.
    for (std::size_t step = 0; step <= GetParam(); ++step) untilQuit += kSteps[step].script;
    Play(untilQuit);
    Finish(kSteps[GetParam()].afterRestart);
}

// Each row of kSteps becomes a test of its own, such as After/TutorialRestart.CanBeFinished/Chest.
INSTANTIATE_TEST_SUITE_P(After, TutorialRestart, testing::Range(std::size_t{0}, kSteps.size()),
                         [](const auto& step) { return kSteps[step.param].name; });

}  // namespace
