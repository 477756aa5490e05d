#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "foundation/helpers/type_name.h"
#include "foundation/state/state_value.h"

/// The type of a value that the developer panel edits. Values travel as `std::any`: an enumeration as its
/// int, and null as an empty one.
struct InputType {
    /// What the `std::any` holds.
    std::type_index held;
    std::string name;
    /// An enumeration's member names, indexed by value; empty for any other type.
    std::span<const std::string_view> enumNames = {};

    /// The type of a state property.
    static InputType Of(const StateValueType& type);

    template <class T>
    static InputType Of() {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, std::string>) {
            return Of(StateValueTypeOf<T>());
        } else {
            return {typeid(T), SimpleTypeName(typeid(T))};
        }
    }
};

std::any ToInputValue(const StateValue& value);
/// Throws for a value that no state property can hold.
StateValue FromInputValue(const std::any& value);
