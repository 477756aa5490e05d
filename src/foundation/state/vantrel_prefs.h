#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/time/date_time.h"

/// Typed access to the player preferences. Setters do not flush. Main thread only.
namespace VantrelPrefs {

inline constexpr char LONG_PREFIX[] = "vantrel_long_";
inline constexpr char DATETIME_PREFIX[] = "vantrel_datetime_";
inline constexpr char ENUM_PREFIX[] = "vantrel_enum_";

/// True only when the stored number is 1.
bool GetBool(const std::string& name, bool defaultValue = false);
void SetBool(const std::string& name, bool value);

int GetInt(const std::string& name, int defaultValue = 0);
void SetInt(const std::string& name, int value);

float GetFloat(const std::string& name, float defaultValue = 0);
void SetFloat(const std::string& name, float value);

/// A stored null reads as null, not as the default.
std::optional<std::string> GetString(const std::string& name,
                                     const std::optional<std::string>& defaultValue = std::nullopt);
void SetString(const std::string& name, const std::optional<std::string>& value);

/// Kept as text, which holds all 64 bits.
int64_t GetLong(const std::string& name, int64_t defaultValue = 0);
void SetLong(const std::string& name, int64_t value);

/// A number that is no date reads as the default.
DateTime GetDateTime(const std::string& name, DateTime defaultValue);
void SetDateTime(const std::string& name, DateTime value);

template <class TEnum>
concept IntEnum = std::is_enum_v<TEnum> && std::is_same_v<std::underlying_type_t<TEnum>, int>;

/// A stored -1 reads as the default; any other number is taken, member or not.
template <IntEnum TEnum>
TEnum GetEnum(const std::string& name, TEnum defaultValue) {
    const int stored = GetInt(ENUM_PREFIX + name, -1);
    return stored == -1 ? defaultValue : static_cast<TEnum>(stored);
}

template <IntEnum TEnum>
void SetEnum(const std::string& name, TEnum value) {
    SetInt(ENUM_PREFIX + name, static_cast<int>(value));
}

/// Writes the whole store to storage.
void Save();

}  // namespace VantrelPrefs
