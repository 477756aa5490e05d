/*
 * Derives app time from the wall clock and one atomic start time, and formats durations.
 * `InitOnMainThread` has to run before the elapsed times mean anything.
 */
#include "foundation/time/time_utils.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>

#include "engine/core/time.h"

namespace TimeUtils {
namespace {

constexpr int64_t kNotStarted = -1;

std::atomic<int64_t> startUnixTimeMs = kNotStarted;

}  // namespace

void InitOnMainThread() {
    int64_t expected = kNotStarted;
    // Dates the start back by the time already run: at 1,000,000 ms with `Realtime()` at 2.5, it
    // stores 997,500. Later calls change nothing.
    startUnixTimeMs.compare_exchange_strong(expected,
                                            UnixTimeMs() - static_cast<int64_t>(Time::Realtime() * 1000));
}

int64_t UnixTimeMs() {
    return Time::WallClockMs();
}

int64_t StartUnixTimeMs() {
    return startUnixTimeMs;
}

float RealtimeSinceStartup() {
    // Subtracts in 64 bits first, as a float can't hold Unix milliseconds exactly.
    return static_cast<float>(UnixTimeMs() - startUnixTimeMs) / 1000;
}

int RealtimeSinceStartupMs() {
    return static_cast<int>(UnixTimeMs() - startUnixTimeMs);
}

DateTime UnixTimeMsToDateTime(int64_t unixTimeMs) {
    return DateTime::FromUnixTimeMs(unixTimeMs).ToLocalTime();
}

std::string SecondsToNiceTimeSpanString(float sec) {
    // Rounding first carries a 60 into the next unit.
    const long long seconds = std::llround(sec);
    const long long minutes = seconds / 60;
    // Negative durations end here too: -90 gives "-90s".
    if (minutes < 1) return fmt::format("{}s", seconds);
    if (minutes < 60) return fmt::format("{}m {}s", minutes, seconds % 60);
    return fmt::format("{}h {}m", minutes / 60, minutes % 60);
}

}  // namespace TimeUtils
