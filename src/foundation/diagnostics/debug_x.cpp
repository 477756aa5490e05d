/*
 * Sends a log line to the developer log and, depending on severity and build, to the engine's
 * console. Every line first passes Active(), which combines the master switch with a check of the
 * device's country. Beside that, it keeps a list of start-up marks under a lock, which other code
 * sets and checks by name.
 */
#include "foundation/diagnostics/debug_x.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/time_utils.h"
#include "platform/launch_settings.h"

namespace DebugX {
namespace {

std::atomic<bool> switchedOn = true;
// Workers must not touch the state, so they go by what the main thread last found.
std::atomic<bool> abroad = false;

std::mutex marksLock;
std::vector<std::string> setDependencies;

/// Where the lines of one severity go.
struct Channel {
    // The level goes to the developer log and the function writes to the console; the flag tells
    // whether production builds may use that console.
    std::string_view level;
    void (*console)(std::string_view);
    bool inProduction;
};

void Write(const Channel& channel, std::string_view message, bool dontAddToAdminLog,
           bool preventInterception) {
    if (!Active()) return;
    // Comes before the production check, so lines that never reach a production console are still
    // recorded.
    if (!dontAddToAdminLog) LoggingService::AddLogRecord(CreateDatedLogMessage(message), channel.level);
    if (AppInfo::IsProduction() && !channel.inProduction) return;
    // The suffix makes the engine-log forwarding skip the line when it comes back as an engine
    // message.
    channel.console(std::string(message).append(preventInterception ? IgnoreSuffix : ""));
}

bool IsMarkSet(std::string_view name) {
    const std::lock_guard lock(marksLock);
    return std::ranges::find(setDependencies, name) != setDependencies.end();
}

}  // namespace

std::string DeveloperCountry() {
    return LaunchSettings::Text("developer_country", "QJ");
}

bool NotHomeCountry() {
    // Only the main thread refreshes the answer; other threads get the last one, which is false at
    // first.
    if (AsyncUtils::IsMainThread(true)) {
        const InfraState* state = InfraState::TryInstance();
        const std::string country = state ? state->CountryCode.Value().value_or("") : "";
        // An unknown country counts as home, so logging works before the state or the country
        // exists. With QJ as the developers' country, a stored DE turns logging off.
        abroad = !country.empty() && country != DeveloperCountry();
    }
    return abroad;
}

bool Active() {
    return switchedOn && !NotHomeCountry();
}

void SetActive(bool active) {
    switchedOn = active;
}

void Log(std::string_view message, bool dontAddToAdminLog, bool preventConsoleEventInterception) {
    Write({"", ::Log::Info, false}, message, dontAddToAdminLog, preventConsoleEventInterception);
}

void LogWarning(std::string_view message, bool dontAddToAdminLog, bool preventConsoleEventInterception) {
    Write({"warn", ::Log::Warning, false}, message, dontAddToAdminLog, preventConsoleEventInterception);
}

void LogError(std::string_view message, bool dontAddToAdminLog, bool preventConsoleEventInterception) {
    Write({"error", ::Log::Error, true}, message, dontAddToAdminLog, preventConsoleEventInterception);
}

void InitLog(std::string_view message) {
    Log(message);
}

void LogEditor(std::string_view message) {
    Log(message);
}

std::string CreateDatedLogMessage(std::string_view message) {
    // Seconds are rounded to three places: 12.3456 gives [12.346] before the message.
    return Active() ? fmt::format("[{:.3f}] {}", TimeUtils::RealtimeSinceStartup(), message) : "";
}

void MarkSet(std::string_view name) {
    const std::lock_guard lock(marksLock);
    setDependencies.emplace_back(name);
}

std::vector<std::string> Marks() {
    const std::lock_guard lock(marksLock);
    // The copy is made while the lock is held, so the caller can walk through it without locking.
    return setDependencies;
}

void AssertSet(std::string_view name) {
    // IsMarkSet has released the lock before the error is logged, so logging code may itself use
    // the marks without blocking on it.
    if (!IsMarkSet(name)) LogError(fmt::format("Dependency '{}' is not set", name));
}

}  // namespace DebugX
