#include "running_game.h"

#include <cstdlib>
#include <optional>

#include "app/app.h"
#include "config/rc_base.h"
#include "driver/simulation.h"
#include "engine/core/random.h"
#include "support/temp_folder.h"

void EnsureGameIsRunning() {
    static const TempFolder folder;
    static std::optional<App> app;
    if (app) return;
    Random::Seed(1);
    app.emplace(LaunchOptions{.dataDir = folder.Path()}, App::Mode::Headless);
    app->StartGame();
    for (const char* key : {"ui_enabled", "ads_enabled"}) RCBase::SetValue(key, false);
    Simulation::RunSeconds(1);
    // Registered last, so that the game quits before the statics that it created are destroyed.
    std::atexit([] { app.reset(); });
}
