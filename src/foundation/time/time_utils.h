#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/date_time.h"

/// The time base. Readings follow the wall clock, so they are thread safe but not monotonic.
namespace TimeUtils {

/// Fixes the app start, once. Main thread only; has no dependencies.
void InitOnMainThread();

/// The wall clock in milliseconds since the Unix epoch.
int64_t UnixTimeMs();
/// Unix milliseconds of the app start; -1 before `InitOnMainThread`.
int64_t StartUnixTimeMs();
/// Seconds since the app start. Never writes to the console.
float RealtimeSinceStartup();
/// Milliseconds since the app start; wraps after about 24.8 days.
int RealtimeSinceStartupMs();

/// That instant in the device's time zone.
DateTime UnixTimeMsToDateTime(int64_t unixTimeMs);
/// A duration for the screens: "59s", "1m 1s" or "1h 2m".
std::string SecondsToNiceTimeSpanString(float sec);

}  // namespace TimeUtils
