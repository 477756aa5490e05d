/*
 * Sets up a headless game in a temporary folder of its own, with the given level sheet and a
 * pared-down config, and runs it for a moment after the start. The folder lasts as long as the
 * workbench.
 */
#include "levels/workbench.h"

#include <cstdlib>
#include <stdexcept>

#include "driver/simulation.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

constexpr double kStartUpSec = 1;

std::string BareConfig(const std::string& theme) {
    Json config = Json::parse(Resources::LoadText("config.android").value_or("{}"));
    // Replaces just these keys; the rest of the loaded config stays.
    config.update(
        {{"ui_enabled", false}, {"tutorial", false}, {"ads_enabled", false}, {"privacy_system", false}});
    // The edition takes its theme from "theme2" as it starts.
    if (!theme.empty()) config.update({{"theme", theme}, {"theme2", theme}, {"background", theme}});
    return config.dump();
}

}  // namespace

Workbench::Workbench(std::string_view sheetText, const std::string& theme) {
    std::string pattern = std::filesystem::temp_directory_path() / "quillomar-levels-XXXXXX";
    // `mkdtemp` fills in the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    folder_ = pattern;

    Random::Seed(1);
    app_.emplace(LaunchOptions{.dataDir = folder_ / "data", .resourcesDir = folder_}, App::Mode::Headless);
    Files::WriteAtomically(folder_ / "levels_main.csv", sheetText);
    Files::WriteAtomically(folder_ / "config.android.json", BareConfig(theme));
    app_->StartGame();
    Simulation::RunSeconds(kStartUpSec);
}

Workbench::~Workbench() {
    // The app goes first, as its data lies in the folder. The removal reports through an error
    // code because a destructor must not throw.
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
