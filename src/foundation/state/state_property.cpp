/*
 * Compiles the property template for the common value types, matching the header's extern
 * declarations, and implements the arithmetic of int properties.
 */
#include "foundation/state/state_property.h"

template class StatePropertyBaseOf<int>;
template class StatePropertyBaseOf<int64_t>;
template class StatePropertyBaseOf<float>;
template class StatePropertyBaseOf<std::optional<std::string>>;
template class StatePropertyBaseOf<bool>;
template class StatePropertyBaseOf<DateTime>;

void IntStateProperty::Add(int count) {
    // Adding in 64 bits avoids signed overflow; 2147483647 + 1 then narrows to -2147483648.
    SetValue(static_cast<int>(int64_t{Value()} + count));
}

bool IntStateProperty::SubtractIfPossible(int count) {
    if (Value() < count) return false;
    SetValue(static_cast<int>(int64_t{Value()} - count));
    return true;
}
