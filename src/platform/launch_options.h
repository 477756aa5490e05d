#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

/// The command line that the game and the driver share. An empty member was not given.
struct LaunchOptions {
    /// Where progress is saved; `DataFolder::DefaultRoot()` when empty.
    std::filesystem::path dataDir;
    /// A JSON object laid over the built-in launch settings.
    std::filesystem::path settingsFile;
    /// A folder searched by file name before the built-in resources.
    std::filesystem::path resourcesDir;
    /// Editor mode; without it the desktop is a player's device.
    bool editor = false;
    /// The deep link that opened the app.
    std::string openUrl;
};

/// Declares the shared options on `app`; parsing then fills `options`.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);
