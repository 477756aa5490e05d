#pragma once

#include <optional>

#include "engine/core/json.h"
#include "platform/number_text.h"

/// A float as a property bag carries it: with its own digits, not those of the nearest double.
inline Json BagValue(float value) {
    return NumberText::Widen(value);
}

/// The same, or null when there is none.
inline Json BagValue(std::optional<float> value) {
    return value ? BagValue(*value) : Json();
}
