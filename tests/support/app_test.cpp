/*
 * Gives a test process one headless app on a temporary folder. The constructor only prepares the
 * folders, the cache path, the random seed and the log subscription; the app itself is made by the
 * first StartEngine and destroyed by Quit.
 */
#include "support/app_test.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/resources.h"

AppTest::AppTest() {
    static bool processUsed = false;
    // The exchange gives back the old value: false for the first fixture of the process, true for
    // a second one, which throws.
    if (std::exchange(processUsed, true)) {
        throw std::logic_error("Each test needs a process of its own: use ctest or --gtest_filter.");
    }
    options.dataDir = folder.Path() / "data";
    options.resourcesDir = folder.Path() / "resources";
    std::filesystem::create_directory(options.resourcesDir);
    // Rasters kept between runs stay out of the developer's own cache, also for the driver's processes.
    setenv("XDG_CACHE_HOME", (folder.Path() / "cache").c_str(), 1);
    Random::Seed(1);
    Log::OnMessage().Subscribe(*this, [this](Log::Level level, const std::string& message) {
        if (level == Log::Level::Exception) loggedExceptions_.push_back(message);
    });
}

void AppTest::TearDown() {
    // Quitting comes first, so that an exception logged while the app shuts down fails the test
    // too.
    Quit();
    EXPECT_THAT(loggedExceptions_, testing::IsEmpty());
}

void AppTest::StartEngine() {
    // A running app is kept, which lets StartGame follow a StartEngine of the test's own. After
    // Quit the next call makes a new app on the same folders.
    if (!app_) app_.emplace(options, App::Mode::Headless);
}

void AppTest::StartGame(const Json& config) {
    StartEngine();
    OverrideConfig(config);
    if (app_) app_->StartGame();
}

void AppTest::OverrideConfig(const Json& config) const {
    if (config.empty()) return;
    Json document = Json::parse(Resources::LoadText("config.android").value_or("{}"));
    // Keys of the given configuration win over loaded ones of the same name; the other loaded keys
    // stay.
    document.update(config);
    WriteResource("config.android.json", document.dump());
}

void AppTest::Quit() {
    app_.reset();
}

void AppTest::WriteResource(const std::string& fileName, std::string_view content) const {
    folder.Write("resources/" + fileName, content);
}

std::vector<std::string> AppTest::TakeLoggedExceptions() {
    return std::exchange(loggedExceptions_, {});
}
