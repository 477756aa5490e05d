#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/state/state_property.h"

/// Finds the device's country, once per run: at once from the phone network, then from the country endpoint.
namespace GeoLocationUtils {

/// The code after a failed lookup.
inline constexpr const char* ErrorCode = "XX";

/// The best country known now.
inline std::optional<std::string> CountryCode;
/// The phone network's code in upper case.
inline std::optional<std::string> CountryCodeViaTelephony;
/// Seconds since the app start at which the endpoint was asked.
inline float ccCheckStart = 0;
/// Seconds that the endpoint lookup took; nothing until it has ended.
inline std::optional<float> ccCheckDuration;

/// What the last endpoint lookup ended with, kept across runs.
StringStateProperty& AwsCountryCode();

/// Runs the instant check and starts the endpoint lookup, unless that has been started.
void RequestValue();

/// The known code at once, else the outcome of the endpoint lookup.
/// That is `ErrorCode` after a failure, and nothing for an answer without a code.
Task<std::optional<std::string>> WaitForCountryCode();

/// Takes the phone network's country, or in editor mode the developers'.
void CheckCountryInstant();

}  // namespace GeoLocationUtils
