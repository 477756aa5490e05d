/*
 * Maps typed settings onto the few forms the preference store is given: int, float and text. Bools
 * pass through the int functions, and dates pass through the 64-bit ones, which write decimal
 * text. Null text and a missing date are told apart by reserved values, so getter and setter must
 * agree on both prefix and marker.
 */
#include "foundation/state/vantrel_prefs.h"

#include "foundation/diagnostics/profiling_utils.h"
#include "platform/preferences.h"

namespace VantrelPrefs {
namespace {

constexpr char kNullMarker[] = "__NULL_VAL__";

}  // namespace

bool GetBool(const std::string& name, bool defaultValue) {
    // A stored 2 reads as false even when the default is true.
    return GetInt(name, defaultValue ? 1 : 0) == 1;
}

void SetBool(const std::string& name, bool value) {
    SetInt(name, value ? 1 : 0);
}

int GetInt(const std::string& name, int defaultValue) {
    return Preferences::GetInt(name, defaultValue);
}

void SetInt(const std::string& name, int value) {
    Preferences::SetInt(name, value);
}

float GetFloat(const std::string& name, float defaultValue) {
    return Preferences::GetFloat(name, defaultValue);
}

void SetFloat(const std::string& name, float value) {
    Preferences::SetFloat(name, value);
}

std::optional<std::string> GetString(const std::string& name,
                                     const std::optional<std::string>& defaultValue) {
    // The marker also stands in for a null default, so a missing name without a default comes back
    // as null through the same test.
    std::string text = Preferences::GetString(name, defaultValue.value_or(kNullMarker));
    if (text == kNullMarker) return std::nullopt;
    return text;
}

void SetString(const std::string& name, const std::optional<std::string>& value) {
    Preferences::SetString(name, value.value_or(kNullMarker));
}

int64_t GetLong(const std::string& name, int64_t defaultValue) {
    return Preferences::GetLong(LONG_PREFIX + name, defaultValue);
}

void SetLong(const std::string& name, int64_t value) {
    Preferences::SetString(LONG_PREFIX + name, std::to_string(value));
}

DateTime GetDateTime(const std::string& name, DateTime defaultValue) {
    // Both prefixes apply: "x" is kept under "vantrel_long_vantrel_datetime_x". The -1 means
    // nothing was stored, and a number `FromBinary` rejects gives the default too.
    const int64_t binary = GetLong(DATETIME_PREFIX + name, -1);
    return binary == -1 ? defaultValue : DateTime::FromBinary(binary).value_or(defaultValue);
}

void SetDateTime(const std::string& name, DateTime value) {
    SetLong(DATETIME_PREFIX + name, value.ToBinary());
}

void Save() {
    const auto section = ProfilingUtils::ProfileSection("VantrelPrefs.Save.Sync");
    Preferences::Flush();
}

}  // namespace VantrelPrefs
