#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The logging front, for the developer log and the console, and the start-up marks. Thread safe.
namespace DebugX {

/// Ends a console line that the engine-log forwarding must leave alone.
inline constexpr std::string_view IgnoreSuffix = "<color=dummy></color>";

/// The developers' country code, a launch setting.
std::string DeveloperCountry();
/// Whether the device's country is known and is not the developers'.
bool NotHomeCountry();
/// Whether anything is logged: the master switch is on and the device is not abroad.
bool Active();
/// Sets the master switch, which starts on.
void SetActive(bool active);

/// Reaches the console only outside production.
void Log(std::string_view message, bool dontAddToAdminLog = false,
         bool preventConsoleEventInterception = true);
/// Reaches the console only outside production.
void LogWarning(std::string_view message, bool dontAddToAdminLog = false,
                bool preventConsoleEventInterception = true);
/// Reaches the console in production too, and from there the analytics.
void LogError(std::string_view message, bool dontAddToAdminLog = false,
              bool preventConsoleEventInterception = false);
void InitLog(std::string_view message);
void LogEditor(std::string_view message);

/// "[seconds since start] message", or the empty text while inactive. Never writes to the console.
std::string CreateDatedLogMessage(std::string_view message);

/// Records that start-up has passed the named checkpoint.
void MarkSet(std::string_view name);
/// The checkpoints passed so far, in order.
std::vector<std::string> Marks();
/// Logs an error when start-up has not passed the named checkpoint; the caller goes on.
void AssertSet(std::string_view name);

}  // namespace DebugX
