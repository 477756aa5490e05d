#pragma once

#include "platform/launch_options.h"

/// Brings the platform layer up and down as one: resources, settings, data folder, preferences and HTTP.
namespace Platform {

/// Call after the engine has started.
/// Throws `std::runtime_error` with one line that tells the user what to do.
void Start(const LaunchOptions& options);

/// Call after the engine has shut down. Writes the preferences and frees the data folder; requests in flight
/// had their moment to leave when the engine quit. Harmless when the platform is not running.
void Shutdown();

/// The options given to `Start`; all empty before that.
const LaunchOptions& Options();

/// True in editor mode (`--editor`).
bool IsEditor();

}  // namespace Platform
