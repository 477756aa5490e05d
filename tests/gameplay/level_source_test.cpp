/*
 * Checks where the game gets its levels: from a remote sheet, from a cached copy or from the
 * built-in text. A loopback server plays the spreadsheet host, and the fixture points the launch
 * settings at it before the game starts. A test picks the host's answer with Serve, starts the
 * game with a levels_source, lets time run and looks at the player, the alert, the busy state and
 * the requests made. The answer can be changed while the game runs, which is how later fetches are
 * tested.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "config/level_map/level_map_manager.h"
#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "foundation/storage/storage_utils.h"
#include "platform/launch_settings.h"
#include "platform/preferences.h"
#include "support/level_test.h"
#include "support/loopback_server.h"
#include "ui/screens/base_ui_system.h"

namespace {

using testing::ElementsAre;

// The rows start with an empty field, so the player stands at x = 1. A dash right ends at x = 3 in
// kShort and at x = 5 in the first level of kLong, and kLong has a second level, so both the stop
// and the level count tell which text is in play.
constexpr char kShort[] = "L\n,p,f,f\n,g";
constexpr char kLong[] = "L\n,p,f,f,f,f\n,g\nL\n,p,g";
// The same words are logged as an exception and shown in the alert, so one constant serves both
// checks.
constexpr char kRemoteOnly[] = "Level are remote only and no internet connection";

class LevelSource : public LevelTest {
protected:
    // The server is a member, so it is already built when this body runs and its address can be
    // read.
    LevelSource() {
        StartEngine();
        LaunchSettings::Set("spreadsheet_host", server.Url());
        LaunchSettings::Set("spreadsheet_id", "doc");
    }

    // Calling this again while the game runs changes what the next fetch receives. The path is
    // given without the query, so one answer serves any sheet name.
    void Serve(std::string body, int status = 200) {
        server.Answer("/spreadsheets/d/doc/gviz/tq", {status, std::move(body)});
    }
    // A living player is the sign that a level was loaded and play began. The result is false if
    // the wait runs out, so callers have to check it.
    static bool AwaitPlayer() {
        return RunUntil([] { return Player().IsAlive(); });
    }

    LoopbackServer server;
};

TEST_F(LevelSource, AChangedSheetReloadsTheRunningLevelAndAnEmptyOneIsRefused) {
    Serve(kShort);
    // What follows "remote_" is the sheet's name. Its space and ampersand must arrive escaped, as
    // %20 and %26, or the name would break the query apart.
    StartWithoutWindows({{"levels_source", "remote_my sheet&1"}});
    ASSERT_TRUE(AwaitPlayer());
    EXPECT_EQ(server.Requests().at(0).target,
              "/spreadsheets/d/doc/gviz/tq?tqx=out:csv&sheet=my%20sheet%261&headers=0");
    EXPECT_EQ(LevelMapManager::Instance->FirstLevelSet(), "remote_my sheet&1");
    Dash(Key::Right);

    Serve(kLong);
    // Long enough for the game to fetch again by itself. The player keeps its place at x = 3
    // although the level around it has changed.
    RunSeconds(6);
    EXPECT_EQ(Player().currCell(), Cell(3, 0));
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
    EXPECT_EQ(LevelMapManager::Instance->TotalNumLevels(), 1);

    // Taken before the next two fetches, so a reload that replaced the level's root would show up
    // as a dead reference.
    const Ref<GameObject> level = TheGame().currLevelRootGO;
    // First the text that is already loaded, then a page without any level: neither may rebuild
    // the level or reach the stored copy.
    for (const char* text : {kLong, "<html>Please sign in</html>"}) {
        Serve(text);
        RunSeconds(6);
        EXPECT_TRUE(level);
        EXPECT_EQ(TheGame().NumLevels(), 2);
        EXPECT_EQ(StorageUtils::LoadStringSync("levels_my sheet&1"), kLong);
    }
}

TEST_F(LevelSource, PlayStartsOnceAFetchSucceedsAfterHavingNoConnection) {
    // Offline, the game does not even try the host, so the 500 answer set below is not reached and
    // the request list stays empty.
    LaunchSettings::Set("offline", true);
    Serve("", 500);
    StartWithoutWindows({{"levels_source", "easy"}, {"remote_levels", true}});
    RunSeconds(1);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre(kRemoteOnly));
    EXPECT_TRUE(CanvasQuery::Find(kRemoteOnly));
    Actions::Click("OkBtn");
    RunFrames(1);
    // Here OK dismisses the alert and leaves the game waiting, because a later fetch can still
    // succeed.
    EXPECT_FALSE(Engine::IsQuitting());
    EXPECT_TRUE(BaseUISystem::Instance().IsBusy());
    LaunchSettings::Set("offline", false);
    Serve(kShort);
    EXPECT_TRUE(AwaitPlayer());
    EXPECT_FALSE(BaseUISystem::Instance().IsBusy());
}

TEST_F(LevelSource, TheGameShowsThatItWaitsForASheetThatIsSlowToCome) {
    // The host answers, but the sheet holds no levels yet.
    Serve("");
    StartWithoutWindows(
        {{"levels_source", "remote_easy"}, {"privacy_system", true}, {"privacy_notice_for_all", true}});
    Actions::Until("PrivacyNoticeCanvas");
    // An empty sheet in a good answer counts as not ready yet: the game stays busy and shows no
    // alert, unlike after a failed fetch.
    RunSeconds(3);
    EXPECT_FALSE(TheGame().currLevelRootGO);
    EXPECT_TRUE(BaseUISystem::Instance().IsBusy());
    EXPECT_FALSE(CanvasQuery::Find("NativeAlert"));
    // The notice can be answered while the game waits.
    Actions::Click("CloseBtn");
    EXPECT_TRUE(RunUntil([] { return !CanvasQuery::Find("PrivacyNoticeCanvas"); }));
    EXPECT_TRUE(BaseUISystem::Instance().IsBusy());
    Serve(kShort);
    EXPECT_TRUE(AwaitPlayer());
    EXPECT_FALSE(BaseUISystem::Instance().IsBusy());
}

/// A sheet host that fails every fetch until it is given the sheet.
struct FailingHost {
    const char* name;
    LoopbackServer::Reply reply;
    /// Nothing listens at the address until the sheet is there.
    bool refuses = false;

    // GoogleTest finds this by argument lookup and prints the name in place of the struct's raw
    // bytes.
    friend void PrintTo(const FailingHost& host, std::ostream* out) { *out << host.name; }
};

class FailedFetch : public LevelSource, public testing::WithParamInterface<FailingHost> {
protected:
    /// Each shows the same text, so the texts on the screen count them.
    static long AlertsShown() {
        // Compares whole texts, so a second alert with the same words would give 2.
        return std::ranges::count(CanvasQuery::Visible(), std::string(kRemoteOnly), &VisibleItem::text);
    }
};

// The names become part of the test names, so they may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Hosts, FailedFetch,
    testing::Values(FailingHost{"AnswersOnlyAfterTheTimeOut", {.fault = LoopbackServer::Fault::Hang}},
                    FailingHost{"Refuses", {}, true}, FailingHost{"AnswersWithAnError", {.status = 500}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FailedFetch, WithNothingToPlayThePlayerIsToldOnceAndPlayStartsWhenTheSheetComes) {
    // Declared out here so that the late host outlives the block that starts it and is still
    // answering during the final wait.
    std::optional<LoopbackServer> revivedHost;
    int refusedPort = 0;
    if (GetParam().refuses) {
        // The temporary server picks a free port and is gone at the end of the statement, which
        // leaves an address where nothing listens.
        refusedPort = LoopbackServer().Port();
        LaunchSettings::Set("spreadsheet_host", "http://127.0.0.1:" + std::to_string(refusedPort));
    } else {
        server.Answer("/spreadsheets/d/doc/gviz/tq", GetParam().reply);
    }
    StartWithoutWindows({{"levels_source", "remote_easy"}});
    RunSeconds(1);
    // Taking the exceptions also empties the list, so the last check of the test proves that the
    // later failures logged nothing more.
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre(kRemoteOnly));
    EXPECT_EQ(AlertsShown(), 1);
    EXPECT_TRUE(BaseUISystem::Instance().IsBusy());

    // The fetches go on failing, and the alert that is up stays the only one.
    const size_t asked = server.Requests().size();
    RunSeconds(6);
    EXPECT_EQ(AlertsShown(), 1);
    // A refusing host is not the fixture's server, so its attempts cannot be counted.
    if (!GetParam().refuses) EXPECT_GT(server.Requests().size(), asked);

    // Once told, the player is left to wait, and is not asked again while the game keeps trying.
    Actions::Click("OkBtn");
    RunSeconds(6);
    EXPECT_FALSE(Engine::IsQuitting());
    EXPECT_EQ(AlertsShown(), 0);
    EXPECT_TRUE(BaseUISystem::Instance().IsBusy());
    EXPECT_FALSE(TheGame().currLevelRootGO);

    if (GetParam().refuses) {
        // It must listen on the port chosen earlier, since the running game still asks at that
        // address.
        revivedHost.emplace(refusedPort);
        revivedHost->Answer("/spreadsheets/d/doc/gviz/tq", {.body = kShort});
    } else {
        Serve(kShort);
    }
    EXPECT_TRUE(AwaitPlayer());
    EXPECT_FALSE(BaseUISystem::Instance().IsBusy());
    EXPECT_THAT(TakeLoggedExceptions(), testing::IsEmpty());
}

TEST_F(LevelSource, RemoteLevelsWithoutAHostAreToldInAnAlertThatLetsThePlayerQuit) {
    LaunchSettings::Set("spreadsheet_host", "");
    StartWithoutWindows({{"levels_source", "remote_easy"}});
    RunSeconds(3);
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre(kRemoteOnly));
    EXPECT_TRUE(CanvasQuery::Find(kRemoteOnly));
    // Without a host there is nothing to wait for, so the game is not busy and OK quits, where a
    // failing host would leave the player waiting.
    EXPECT_FALSE(BaseUISystem::Instance().IsBusy());

    Actions::Click("OkBtn");
    RunFrames(1);
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(LevelSource, ALevelBeyondTheFirstFetchedSheetIsNeverRecorded) {
    // The sheet has two levels, so a saved number of 99 has to come down to 2 before the highest
    // played level is recorded.
    Preferences::SetInt("game.game.curr_level_num", 99);
    Serve(kLong);
    StartWithoutWindows({{"levels_source", "remote_easy"}});
    ASSERT_TRUE(AwaitPlayer());
    EXPECT_EQ(TheGame().PrettyLevelNum(), 2);
    EXPECT_EQ(Preferences::GetInt("game.max_played_level"), 2);
}

TEST_F(LevelSource, TheCachedCopyComesBeforeTheBuiltInOne) {
    // The cached text has two levels and the built-in one has one, so the level count shows which
    // was read.
    folder.Write("data/files/levels_main.json", kLong);
    Play(kShort);
    EXPECT_EQ(TheGame().NumLevels(), 2);
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(LevelSource, ADamagedCachedCopyGivesWayToTheBuiltInOne) {
    folder.Write("data/files/levels_main.json", "damaged");
    // The damaged text yields no level, so the count of 1 comes from kShort.
    Play(kShort);
    EXPECT_EQ(TheGame().NumLevels(), 1);
}

TEST_F(LevelSource, ACachedCopyThatIsNotAFileGivesWayToTheBuiltInOneAtOnce) {
    std::filesystem::create_directories(options.dataDir / "files");
    ASSERT_EQ(mkfifo((options.dataDir / "files/levels_main.json").c_str(), 0600), 0);
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters when threads may be running. The child reports through its exit code and its
    // error output.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Opening a FIFO waits for a writer for ever; the alarm ends such a wait.
    EXPECT_EXIT(
        {
            alarm(60);
            Play(kShort);
            std::_Exit(TheGame().NumLevels() == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "The sheet 'main' is unreadable: .*levels_main.json, which is not a regular file");
}

TEST_F(LevelSource, MissingLocalLevelsAreReported) {
    // A source without the "remote_" prefix and without the remote_levels setting is looked up
    // locally, and no such sheet exists.
    StartWithoutWindows({{"levels_source", "absent"}});
    RunSeconds(1);
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("Levels are local-only and missing"));
}

TEST_F(LevelSource, MissingLocalLevelsAreToldInAnAlertThatLetsThePlayerQuit) {
    StartWithoutWindows({{"levels_source", "absent"}});
    RunSeconds(3);
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("Levels are local-only and missing"));
    EXPECT_TRUE(CanvasQuery::Find("Levels are local-only and missing"));
    // The alert alone must not end the game; that waits for the click on OK.
    EXPECT_FALSE(Engine::IsQuitting());

    Actions::Click("OkBtn");
    RunFrames(1);
    EXPECT_TRUE(Engine::IsQuitting());
}

}  // namespace
