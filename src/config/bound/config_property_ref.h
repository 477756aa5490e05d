#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "config/rc_base.h"
#include "engine/core/json.h"

/// Names a configuration key in scene content.
struct ConfigPropertyRef {
    std::string SerializedName;

    /// Warns that the key holds `value`, which is null or of the wrong type, and that `fallback` is used.
    void WarnUnusable(const Json& value, const Json& fallback) const;
};

/// A key that is expected to hold a `T`. It is read anew every time.
template <class T>
struct ConfigPropertyRefOf : ConfigPropertyRef {
    /// The key's value; `def`, with a warning, when the key is unknown or of another type.
    T GetValue(const T& def = {}) const { return Checked(RCBase::GetValue(SerializedName), def); }

    /// The same for a value that was already read.
    T Checked(const Json& value, const T& def = {}) const {
        if constexpr (std::is_arithmetic_v<T>) {
            if (std::is_same_v<T, bool> ? value.is_boolean() : value.is_number_integer())
                return value.get<T>();
            WarnUnusable(value, def);
        } else {
            if (value.is_string()) return value.get<std::string>();
            WarnUnusable(value, def.value_or(""));
        }
        return def;
    }
};

using BoolConfigPropertyRef = ConfigPropertyRefOf<bool>;
using IntConfigPropertyRef = ConfigPropertyRefOf<int>;
using StringConfigPropertyRef = ConfigPropertyRefOf<std::optional<std::string>>;

/// Sends the analytics warning `eventName` with the bag {message}.
void WarnOfConfigBinding(const std::string& eventName, const std::string& message);
