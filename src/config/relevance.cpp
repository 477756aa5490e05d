/*
 * Decides whether a relevance rule holds for a given value, and builds the common rules.
 */
#include "config/relevance.h"

bool RelevantIfAttribute::DoesDependencyValueMatch(const Json& value) const {
    // A null value is settled before Not is looked at.
    if (value.is_null()) return ExpectedValue.is_null();
    // An expected value takes precedence over Contains. When 1 is expected, 1.0 gives false, or
    // true with Not.
    if (!ExpectedValue.is_null()) {
        // JSON calls 1 and 1.0 equal; here the type counts too.
        return (value == ExpectedValue && value.is_number_float() == ExpectedValue.is_number_float()) != Not;
    }
    if (value.is_boolean()) return value.get<bool>() != Not;
    if (value.is_string() && Contains)
        return (value.get<std::string>().find(*Contains) != std::string::npos) != Not;
    // Without an expected value, a number does not match, whatever Not says.
    return false;
}

bool RelevantOnFlavor::DoesDependencyValueMatch(const std::string& systemName) const {
    return (ExpectedValue == Json(systemName)) != Not;
}

RelevantIfAttribute IfTrue(std::string key) {
    return {.FieldName = std::move(key)};
}

RelevantIfAttribute IfEquals(std::string key, Json value) {
    return {.FieldName = std::move(key), .ExpectedValue = std::move(value)};
}

RelevantIfAttribute IfContains(std::string key, std::string text) {
    return {.FieldName = std::move(key), .Contains = std::move(text)};
}
