#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/helpers/object_extensions.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/type_name.h"
#include "platform/number_text.h"

namespace SerializationUtils {

/// Parses a text, int, char, float, double, int64_t or bool, or an optional of one, which takes a null text
/// as empty. Throws for a text that does not parse and for any other type.
template <class T>
T ParsePrimitive(const std::optional<std::string>& strValue) {
    const auto parseWith = [&](auto parse) {
        const std::string text = *ObjectExtensions::ThrowIfNull(strValue, "There is no text to parse");
        return *ObjectExtensions::ThrowIfNull(parse(text), "'" + text + "' is not in a valid format");
    };
    if constexpr (requires(T value) { value.has_value(); }) {
        return strValue ? T(ParsePrimitive<typename T::value_type>(strValue)) : T();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return parseWith([](const std::string& text) { return std::optional(text); });
    } else if constexpr (std::is_same_v<T, char>) {
        return parseWith(
            [](const std::string& text) { return text.size() == 1 ? text[0] : std::optional<char>(); });
    } else if constexpr (std::is_same_v<T, int>) {
        return parseWith(NumberText::ParseInt);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return parseWith(NumberText::ParseLong);
    } else if constexpr (std::is_same_v<T, float>) {
        return parseWith(NumberText::ParseFloat);
    } else if constexpr (std::is_same_v<T, double>) {
        return parseWith(NumberText::ParseDouble);
    } else if constexpr (std::is_same_v<T, bool>) {
        return parseWith(StringExtensions::ToBool);
    } else {
        throw std::runtime_error("Type " + SimpleTypeName(typeid(T)) +
                                 " is not supported for deserialization");
    }
}

}  // namespace SerializationUtils
