#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Runs the job in a copy of this process, which must have no other thread, with its log going to the file.
/// Returns how it went wrong: an exception, a signal or a sanitizer's report.
std::optional<std::string> RunInChild(const std::function<void()>& job, const std::filesystem::path& log);

/// Runs `job(0)` to `job(count - 1)`, each in a copy of this process and at most `atOnce` at a time.
/// Returns how many of them did not answer true.
int RunSideBySide(int count, int atOnce, const std::function<bool(int)>& job);
