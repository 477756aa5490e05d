#pragma once

#include <string>

#include "engine/core/json.h"

/// The four types a configuration key can have.
enum class ConfigValueType { Bool, Int, Float, Text };

/// Rules for single configuration values, which travel as JSON scalars until they are set on a field.
namespace ConfigValue {

/// "bool", "int", "float" or "string".
const char* TypeName(ConfigValueType type);

/// "True" or "False", a number in its shortest form, a text as it is, and the empty text for null.
std::string ToText(const Json& value);

/// The value as `type`; null stays null as a text.
/// Throws `std::invalid_argument` when it does not convert.
Json Convert(const Json& value, ConfigValueType type);

}  // namespace ConfigValue
