/*
 * Converts values between the variant of the state and the `std::any` that the panel's widgets
 * edit, and maps each kind of state value to the C++ type that such an `std::any` holds.
 */
#include "ui/devpanel/input_type.h"

#include <cstdint>
#include <variant>

namespace {

std::type_index HeldType(StateValueKind kind) {
    switch (kind) {
        case StateValueKind::Long:
            return typeid(int64_t);
        case StateValueKind::Float:
            return typeid(float);
        case StateValueKind::String:
            return typeid(std::string);
        case StateValueKind::Bool:
            return typeid(bool);
        case StateValueKind::DateTime:
            return typeid(DateTime);
        // An enumeration travels as its int, so both kinds share the return below the switch.
        case StateValueKind::Int:
        case StateValueKind::Enum:
            break;
    }
    return typeid(int);
}

// Tries the types in order. The last one is not compared, so a value of no listed type ends in
// `std::any_cast`, which throws `std::bad_any_cast`.
template <class First, class... Rest>
StateValue UnwrapOneOf(const std::any& value) {
    if constexpr (sizeof...(Rest) > 0) {
        if (value.type() != typeid(First)) return UnwrapOneOf<Rest...>(value);
    }
    return std::any_cast<First>(value);
}

}  // namespace

InputType InputType::Of(const StateValueType& type) {
    return {HeldType(type.kind), std::string(type.name), type.enumNames};
}

std::any ToInputValue(const StateValue& value) {
    // Without this check a null would become a non-empty `std::any` that holds a `std::monostate`.
    if (std::holds_alternative<std::monostate>(value)) return {};
    return std::visit([](const auto& held) { return std::any(held); }, value);
}

StateValue FromInputValue(const std::any& value) {
    if (!value.has_value()) return {};
    return UnwrapOneOf<int, int64_t, float, std::string, bool, DateTime>(value);
}
