#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "scenarios/pieces.h"
#include "scenarios/pref_keys.h"
#include "support/temp_folder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// What was visible at one moment.
struct Dump {
    /// Seconds since the launch.
    double time = 0;
    std::vector<std::string> windows;
    std::vector<std::string> labels;
    std::vector<std::string> buttons;
    struct Player {
        int x = 0;
        int y = 0;
        bool alive = false;
    } player;
};

/// What one launch of the game showed and logged.
struct Launch {
    /// One for each `dump` line.
    std::vector<Dump> dumps;
    /// The moment before the game quit.
    Dump end;
    std::string log;
};

/// Plays scripts in the real `quillomar-drive`. A test's launches share a data folder and a wall clock.
class ScenarioTest : public testing::Test {
protected:
    /// One launch that the test plays line by line, choosing each step from what the last one showed.
    class Steering {
    public:
        Steering(ScenarioTest& test, std::vector<std::string> arguments);
        Steering(const Steering&) = delete;
        Steering& operator=(const Steering&) = delete;
        ~Steering();

        /// Plays the lines, then answers what is visible. A line that fails ends the test.
        Dump Step(std::string_view lines);
        /// Quits as `Play` does; a logged exception ends the test.
        Launch Finish();

    private:
        [[noreturn]] void Fail(const std::string& failure);
        int Quit();

        ScenarioTest& test_;
        int driver_ = -1;
        int input_ = -1;
        std::FILE* output_ = nullptr;
        std::vector<std::string> script_;
        std::vector<std::string> dumps_;
    };

    /// Launches the game, plays the pieces one after another and quits. A line that fails or a logged
    /// exception ends the test.
    Launch Play(std::initializer_list<std::string_view> pieces);
    Launch Play(std::string_view script) { return Play({script}); }
    /// Launches the game for a test that steers it; the pieces are played first.
    std::unique_ptr<Steering> Steer(std::initializer_list<std::string_view> pieces);
    /// Lets time pass before the next launch.
    void StayAway(double seconds) { clockAheadSec_ += seconds; }

    /// Stores these preferences over those that are there: `{{"game.coins", 500}}`. A flag is 0 or 1.
    void SetPrefs(const Json& prefs) const;
    /// A stored preference, or null while it has never been set.
    Json Pref(const std::string& key) const;
    /// Makes the player one who has left the tutorial and stands in the lobby, at a level from 2 on.
    void SkipTutorial(int level = 3) const;
    /// Puts `config` and `levels` into `resources/`, as each launch does.
    void WriteResources() const;

    /// Laid over the built-in configuration.
    Json config = {{"privacy_system", false}, {"ads_enabled", false}};
    /// Laid over the built-in launch settings.
    Json settings = Json::object();
    /// The levels sheet; empty for the game's own.
    std::string levels = TrivialLevels(15);
    int seed = 1;
    /// Holds `data/`.
    TempFolder folder;

private:
    Json Prefs() const;
    /// The driver's options for the next launch, the script aside.
    std::vector<std::string> LaunchArguments();

    double clockAheadSec_ = 0;
};
