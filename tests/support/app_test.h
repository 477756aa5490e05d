#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/app.h"
#include "driver/simulation.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "support/temp_folder.h"

using Simulation::RunFrames;
using Simulation::RunSeconds;
using Simulation::RunUntil;

/// The headless app on a fresh data folder, with a seeded random source. A test prepares files and options,
/// then calls `StartEngine` or `StartGame`. An exception that reaches the log fails it, unless it is taken.
class AppTest : public testing::Test, public Object {
protected:
    AppTest();
    void TearDown() override;

    /// The engine and the platform, with an empty scene.
    void StartEngine();
    /// The real start-up and scene, with `config` laid over the built-in configuration; runs no frame.
    /// After `StartEngine` a test can first set preferences and launch settings.
    void StartGame(const Json& config = Json::object());
    /// Lays keys over the built-in configuration, between `StartEngine` and the start-up.
    void OverrideConfig(const Json& config) const;
    /// Quits as a player would.
    void Quit();

    /// Replaces a built-in resource such as "levels_main.csv".
    void WriteResource(const std::string& fileName, std::string_view content) const;
    /// The messages of the exceptions logged since the last call.
    std::vector<std::string> TakeLoggedExceptions();

    /// Holds `data/` and `resources/`.
    TempFolder folder;
    LaunchOptions options;

private:
    std::optional<App> app_;
    std::vector<std::string> loggedExceptions_;
};

/// For tests of the engine and the platform alone.
class EngineTest : public AppTest {
protected:
    EngineTest() { StartEngine(); }
};
