/*
 * Runs the game inside the test process while a file size limit of zero makes its writes fail,
 * then lifts the limit and looks at what was saved. The limit covers the whole process, so a test
 * writes its own files before it creates NoSpace. Whether Quit comes before or after the limit is
 * lifted decides if the last save can succeed, and the tests use both orders.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "driver/actions.h"
#include "engine/core/log.h"
#include "foundation/edition/v.h"
#include "foundation/storage/binary_format.h"
#include "platform/files.h"
#include "scenarios/pieces.h"
#include "support/app_test.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// While it exists, this process can create files but not fill them, as on a full disk. It needs no root.
class NoSpace {
public:
    NoSpace() {
        // By default this signal ends the process; once it is ignored, the write fails with an
        // error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard one stays, since a process without privileges
        // could not raise it again.
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~NoSpace() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class FullDisk : public AppTest {
protected:
    FullDisk() {
        // Subscribed before the game starts, so that complaints made while it loads are collected
        // too.
        Log::OnMessage().Subscribe(*this,
                                   [this](Log::Level, const std::string& line) { log += line + '\n'; });
        WriteResource("levels_main.csv", TrivialLevels(6));
        Json config = Json::parse(Files::Read("assets/config/config.android.json").value());
        // Changes three settings and keeps the rest of the real configuration.
        config.update({{"privacy_system", false}, {"ads_enabled", false}, {"tutorial", false}});
        WriteResource("config.android.json", config.dump());
    }

    void TearDown() override {
        Quit();
        noSpace.reset();
        // Checked after Quit, whose own save may fail as well. A test without any logged exception
        // passes too.
        EXPECT_THAT(TakeLoggedExceptions(), testing::Each(HasSubstr("Cannot write")));
    }

    /// From the lobby through a level and back.
    static void WinALevel() {
        // Both screens name their button PlayBtn, so each screen must be there before its button
        // is clicked.
        for (const auto& [screen, button] :
             {std::pair{"LobbyCanvas", "PlayBtn"}, {"LevelStartCanvas", "PlayBtn"}}) {
            Actions::Until(screen);
            RunSeconds(3);
            Actions::Click(button);
        }
        Actions::Until("MenuBtn");
        RunSeconds(0.5);
        Actions::Swipe(Direction::kUp);
        Actions::Until("LevelWonCanvas");
        RunSeconds(5);
        Actions::Click("CloseBtn");
        Actions::Until("LobbyCanvas");
    }

    Json SavedPrefs() const { return Json::parse(Files::Read(options.dataDir / "prefs.json").value()); }

    // Level 3 is the highest unlocked, so winning it must raise the saved number to 4.
    const Json prefs = {{"game.coins", 777},
                        {"game.toturial_active", 0},
                        {"game.game.curr_level_num", 3},
                        {"game.game.max_unlocked_level_num", 3}};
    std::optional<NoSpace> noSpace;
    std::string log;
};

TEST_F(FullDisk, TheGamePlaysOnSaysSoAndSavesOnceThereIsRoom) {
    folder.Write("data/prefs.json", prefs.dump());
    const std::string noRecords = BinaryFormat::Encode(Json::array());
    const fs::path records = folder.Write("data/files/level_data_list.vusk_binary", noRecords);
    noSpace.emplace();
    StartGame();
    WinALevel();
    noSpace.reset();
    EXPECT_THAT(log, HasSubstr("Cannot write " + records.string()));
    // The failed writes must leave the old file whole, not emptied or cut short.
    EXPECT_EQ(Files::Read(records), noRecords);

    // There is room again, so the save made on quitting brings the win to disk.
    Quit();
    EXPECT_EQ(SavedPrefs()["game.game.max_unlocked_level_num"], 4);
    EXPECT_NE(Files::Read(records), noRecords);
}

TEST_F(FullDisk, DamagedPreferencesAreStillRestoredFromTheirCopy) {
    folder.Write("data/prefs.json", "{");
    folder.Write("data/prefs.json.bak", prefs.dump());
    noSpace.emplace();
    StartGame();
    Actions::Until("LobbyCanvas");
    EXPECT_EQ(V::State().Coins.Value(), 777);

    // The game quits while the disk is still full, so the original must regain the copy's content
    // without new bytes being written to a file.
    Quit();
    noSpace.reset();
    EXPECT_THAT(log, HasSubstr("Cannot write " + (options.dataDir / "prefs.json").string()));
    EXPECT_EQ(SavedPrefs(), prefs);
}

TEST_F(FullDisk, PreferencesWithNoGoodCopyKeepTheValuesThatReadAndTheirFileUntilThereIsRoom) {
    Json damaged = prefs;
    // The file is valid JSON with one value of the wrong kind, and no copy is written beside it.
    damaged["game.regen.lives.value"] = Json::array({5});
    const fs::path file = folder.Write("data/prefs.json", damaged.dump());
    noSpace.emplace();
    StartGame();
    Actions::Until("LobbyCanvas");
    EXPECT_EQ(V::State().Coins.Value(), 777);
    EXPECT_THAT(log, HasSubstr("keeping the values that read, and the file until they can be saved"));
    // Until a save succeeds, the damaged file is the only record of the player's values, so it
    // must stay unchanged to the byte.
    EXPECT_EQ(Files::Read(file), damaged.dump());

    // Lifted before Quit, unlike in the test above, so that the final save can replace the damaged
    // file.
    noSpace.reset();
    Quit();
    EXPECT_EQ(SavedPrefs()["game.coins"], 777);
    // A missing entry reads as null and passes; only the array must be gone.
    EXPECT_FALSE(SavedPrefs().value("game.regen.lives.value", Json()).is_array());
}

}  // namespace
