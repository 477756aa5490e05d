#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

/// The value as JSON, or null when there is none.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

/// An object's member as a `T`; nothing when it is missing or null. Throws when it does not convert.
template <class T = std::string>
std::optional<T> OptionalMember(const Json& object, const std::string& name) {
    const Json member = object.value(name, Json());
    return member.is_null() ? std::nullopt : std::optional<T>(member.template get<T>());
}
