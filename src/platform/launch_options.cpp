/*
 * Binds the shared command line options to the fields of a `LaunchOptions`, which CLI11 fills
 * while it parses.
 */
#include "platform/launch_options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace {

// Bound directly, a path would be read through a stream and cut at its first blank.
CLI::Option* AddPathOption(CLI::App& app, const std::string& name, std::filesystem::path& path,
                           const std::string& help) {
    // The callback holds a reference to `path` and runs during parsing, so the target must still
    // exist then. It stays untouched when the option is not given.
    return app.add_option_function<std::string>(
        name, [&path](const std::string& text) { path = text; }, help);
}

}  // namespace

// `options` must outlive the parsing of `app`, since each option writes straight into it.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
    AddPathOption(app, "--data-dir", options.dataDir,
                  "Where progress is saved (default $XDG_DATA_HOME/quillomar)")
        ->type_name("DIR");
    AddPathOption(app, "--settings", options.settingsFile,
                  "A JSON object laid over the built-in launch settings")
        ->type_name("FILE");
    AddPathOption(app, "--resources", options.resourcesDir,
                  "Searched by file name before the built-in resources")
        ->type_name("DIR");
    app.add_flag("--editor", options.editor, "Editor mode, with the developer tools");
    app.add_option("--open", options.openUrl, "The deep link that opened the app")->type_name("URL");
}
