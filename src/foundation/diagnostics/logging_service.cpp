/*
 * Keeps coloured log records in a bounded queue that any thread may fill, and tells listeners
 * about new errors from `Update`. Adding and copying take the lock, while the error count is
 * atomic and needs none.
 */
#include "foundation/diagnostics/logging_service.h"

#include <fmt/format.h>

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>

#include "foundation/helpers/string_extensions.h"

namespace {

std::mutex logLock;
std::deque<std::string> logStrings;
std::atomic<int> errorCount = 0;

std::string_view ColorOf(std::string_view level) {
    if (level == "debug") return "#888888";
    if (level == "info") return "green";
    return level == "warn" ? "orange" : "red";
}

}  // namespace

void LoggingService::AddLogRecord(std::string_view styledLogStr, std::string_view level) {
    if (level == "error") ++errorCount;
    std::string record = WrapInLevelColor(styledLogStr, level, std::numeric_limits<int>::max());
    const std::lock_guard lock(logLock);
    // Drops the oldest record first, so the queue never exceeds `kMaxRecords`.
    if (logStrings.size() == kMaxRecords) logStrings.pop_front();
    logStrings.push_back(std::move(record));
}

std::string LoggingService::WrapInLevelColor(std::string_view str, std::string_view level, int maxLength) {
    const std::string text = StringExtensions::CapLength(str, maxLength);
    return level.empty() ? text : fmt::format("<color={}>{}</color>", ColorOf(level), text);
}

std::vector<std::string> LoggingService::LogStrings() {
    const std::lock_guard lock(logLock);
    return {logStrings.begin(), logStrings.end()};
}

int LoggingService::ErrorCount() {
    return errorCount;
}

void LoggingService::Update() {
    if (errorCount == errorCountAtLastUpdate_) return;
    OnNewErrorLogRecords.Raise();
    // Read again after the handlers have run, so an error that a handler logs does not raise the
    // event once more in the next frame.
    errorCountAtLastUpdate_ = errorCount;
}
