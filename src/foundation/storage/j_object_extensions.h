#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// Reads members of a JSON object by their exact names. A member holding null is present, not missing.
namespace JObjectExtensions {

/// The member, or null when it is missing.
inline Json GetValueOrDefault(const Json& jObject, const std::string& propName) {
    const auto member = jObject.find(propName);
    return member == jObject.end() ? Json() : *member;
}

/// The member as a `T`, or `defaultVal` when it is missing; throws when it does not convert.
template <class T>
T GetValueOrDefault(const Json& jObject, const std::string& propName, T defaultVal = {}) {
    const auto member = jObject.find(propName);
    return member == jObject.end() ? defaultVal : member->template get<T>();
}

/// The member's children, each as a `T`, or `defaultVal` when it is missing.
template <class T>
std::optional<std::vector<T>> GetValuesOrDefault(const Json& jObject, const std::string& propName,
                                                 std::optional<std::vector<T>> defaultVal = std::nullopt) {
    const auto member = jObject.find(propName);
    if (member == jObject.end()) return defaultVal;
    std::vector<T> values;
    for (const Json& child : *member) values.push_back(child.template get<T>());
    return values;
}

}  // namespace JObjectExtensions
