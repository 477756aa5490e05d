/*
 * Checks that missions make progress, are paid once and survive restarts, damaged files and the
 * tutorial. Progress made in one launch is read in the missions window of a later one, so what
 * counts is what reached the disk. The scripts open that window from the lobby at rest, which is
 * why Piece::kReachLobby comes before kOpenMissions.
 */
#include <filesystem>

#include "platform/files.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr char kOpenMissions[] = R"(
    click MissionsBtn
    until MissionsCanvas
    wait 1)";

constexpr char kCloseMissions[] = R"(
    click CloseBtn
    wait 1)";

using MissionsScenario = ScenarioTest;

TEST_F(MissionsScenario, AMissionIsCompletedKeptOverARestartAndPaidOnce) {
    SkipTutorial(2);
    const Launch first = Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, "click CloseBtn",
                               Piece::kReachLobby, kOpenMissions});
    EXPECT_THAT(first.end.labels, IsSupersetOf({"finish level 2", "1/1", "claim", "5/500"}));
    EXPECT_EQ(Pref("game.missions.num_claimable"), 1);

    // The stored count of 3 is wrong on purpose, since one mission can be claimed. Claiming it
    // must give 0, where merely subtracting one would give 2. The coins go from 100 to 125, a
    // single reward.
    SetPrefs({{"game.missions.num_claimable", 3}, {PrefKey::kCoins, 100}});
    const Launch second = Play({Piece::kReachLobby, kOpenMissions, "dump", "click claim", "click reward"});
    EXPECT_THAT(second.dumps[0].labels, IsSupersetOf({"finish level 2", "claim", "5/500"}));
    EXPECT_EQ(Pref(PrefKey::kCoins), 125);
    EXPECT_EQ(Pref("game.missions.num_claimable"), 0);

    const Launch third = Play({Piece::kReachLobby, kOpenMissions});
    EXPECT_THAT(third.end.labels, IsSupersetOf({"finish level 5 without dying", "0/1", "5/500"}));
    EXPECT_THAT(third.end.labels, Not(Contains("claim")));
}

// The launch ends as soon as the wheel appears, so the spin must be saved by then to show as 1/3
// in the next launch.
TEST_F(MissionsScenario, ASpinInTheLobbyOutlastsAQuit) {
    SkipTutorial();
    Play({Piece::kReachLobby, R"(
        click ChestBtn
        until OpenChestCanvas
        wait 1
        click OpenBtn
        until SpinWheelCanvas)"});
    EXPECT_THAT(Play({Piece::kReachLobby, kOpenMissions}).end.labels, Contains("1/3"));
}

TEST_F(MissionsScenario, UnreadableFilesAreKeptAsideAndTheMissionsStartAfresh) {
    SkipTutorial();
    folder.Write("data/files/activeMissions.vusk_binary", "torn");
    folder.Write("data/files/potentialMissions.vusk_binary", "torn");
    EXPECT_THAT(Play({Piece::kReachLobby, kOpenMissions}).end.labels,
                IsSupersetOf({"finish level 2", "Collect 500 leaves", "spin wheel 3 times"}));

    // Counts files by content, not by name, so the damaged ones may be renamed but must stay in
    // this folder unchanged.
    int kept = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "data/files")) {
        kept += Files::Read(file) == "torn";
    }
    EXPECT_EQ(kept, 2);
}

TEST_F(MissionsScenario, TheTutorialSkipsAClaimThatCannotBeMadeAndTeachesItLater) {
    // Used instead of Piece::kStartLevel while the tutorial is active; it also clicks the shield.
    constexpr char kStartLevelWithShield[] = R"(
        click PlayBtn
        until ShieldBtn
        wait 2
        click ShieldBtn
        wait 1)";
    SkipTutorial(2);
    // Turns the tutorial on again, which SkipTutorial has just switched off, but keeps the level
    // it has set.
    SetPrefs({{PrefKey::kTutorialActive, 1}});

    // No mission is finished yet, so the window must close normally. The win at the end of this
    // launch makes the claim possible for the next one.
    const Launch early =
        Play({Piece::kReachLobby, kOpenMissions, kCloseMissions, "dump", kStartLevelWithShield, Piece::kWin});
    EXPECT_THAT(early.dumps[0].windows, Not(Contains("MissionsCanvas")));

    const Launch won = Play({Piece::kReachLobby, kOpenMissions, kCloseMissions, "dump", "click claim"});
    EXPECT_THAT(won.dumps[0].windows, Contains("MissionsCanvas")) << "Only the claim button takes a click";
    EXPECT_EQ(Pref("game.missions.num_claimable"), 0);

    // With the claim made, the close button works again and the next mission is shown.
    const Launch claimed = Play({Piece::kReachLobby, kOpenMissions, "dump", kCloseMissions});
    EXPECT_THAT(claimed.dumps[0].labels, Contains("finish level 5 without dying"));
    EXPECT_THAT(claimed.end.windows, Not(Contains("MissionsCanvas")));
}

}  // namespace
