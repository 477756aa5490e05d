/*
 * Converts loosely typed JSON values to the four types a configuration field can have. Convert
 * picks a helper by the target type; a helper returns no value when the input does not fit, and
 * Convert turns that into one exception. Strings are parsed by the helpers themselves, while
 * booleans and numbers go through AsNumber.
 */
#include "config/config_value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/type_extensions.h"
#include "platform/number_text.h"

namespace {

std::optional<double> AsNumber(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

std::optional<bool> AsBool(const Json& value) {
    // Any number but 0 is true, 0.5 included.
    if (const auto number = AsNumber(value)) return *number != 0;
    return value.is_string() ? StringExtensions::ToBool(value.get<std::string>()) : std::nullopt;
}

std::optional<int> AsInt(const Json& value) {
    if (value.is_string()) return NumberText::ParseInt(value.get<std::string>());
    const auto number = AsNumber(value);
    if (!number) return std::nullopt;
    // 2.5 becomes 2 and 3.5 becomes 4. The range is checked before the cast, which would be
    // undefined for a number that does not fit; NaN fails both comparisons.
    const double rounded = std::nearbyint(*number);  // halves go to the even neighbour
    const bool fits =
        rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
}

std::optional<float> AsFloat(const Json& value) {
    if (value.is_string()) return NumberText::ParseFloat(value.get<std::string>());
    const auto number = AsNumber(value);
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    return fits ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

}  // namespace

namespace ConfigValue {

const char* TypeName(ConfigValueType type) {
    // Indexed by the enum's value, so the names must follow its order.
    constexpr const char* kNames[] = {"bool", "int", "float", "string"};
    return kNames[static_cast<int>(type)];
}

std::string ToText(const Json& value) {
    return value.is_null() ? "" : TypeExtensions::TextOf(value);
}

Json Convert(const Json& value, ConfigValueType type) {
    switch (type) {
        case ConfigValueType::Bool:
            // The condition tests whether there is a result, not what it is, so a converted false
            // is returned too.
            if (const auto converted = AsBool(value)) return *converted;
            break;
        case ConfigValueType::Int:
            if (const auto converted = AsInt(value)) return *converted;
            break;
        case ConfigValueType::Float:
            if (const auto converted = AsFloat(value)) return NumberText::Widen(*converted);
            break;
        case ConfigValueType::Text:
            // Null stays null for text; for the other types it throws, as do objects and arrays
            // for all four.
            if (value.is_null()) return value;
            if (value.is_primitive()) return ToText(value);
            break;
    }
    throw std::invalid_argument(fmt::format("Cannot convert '{}' to {}", ToText(value), TypeName(type)));
}

}  // namespace ConfigValue
