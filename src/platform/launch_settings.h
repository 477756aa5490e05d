#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

/// Deployment settings (hosts, app keys, how the stand-ins behave): the resource `launch_settings.json`
/// with the `--settings` file laid over it. Some are secrets, so never log or show a value.
namespace LaunchSettings {

/// Reads the built-in settings and then `overrides`, unless that is empty. Throws when a file is unusable.
void Load(const std::filesystem::path& overrides);

/// A text setting, or `fallback` when it is absent or of another kind.
std::string Text(const std::string& key, const std::string& fallback = "");

/// A true-or-false setting, or `fallback` when it is absent or of another kind.
bool Flag(const std::string& key, bool fallback = false);

/// A base address such as `events_host` without its trailing slash; empty when unset.
std::string Host(const std::string& key);

/// Replaces one setting for the rest of the run.
void Set(const std::string& key, Json value);

}  // namespace LaunchSettings
