#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Runs a program built beside this test and waits for it. Its output goes to `output`, and its errors to
/// `errors` or else after its output. Gives the exit code, or minus the signal that ended it; throws when it
/// cannot be started.
int RunSiblingProgram(const std::string& name, std::vector<std::string> arguments,
                      const std::filesystem::path& output,
                      const std::optional<std::filesystem::path>& errors = std::nullopt);
