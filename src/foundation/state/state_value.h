#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/time/date_time.h"

/// A property's value without its static type. Null text is `std::monostate`; an enumeration is its int.
using StateValue = std::variant<std::monostate, int, int64_t, float, std::string, bool, DateTime>;

enum class StateValueKind { Int, Long, Float, String, Bool, DateTime, Enum };

/// What an editor or a parser needs to know about a property's type.
struct StateValueType {
    StateValueKind kind;
    std::string_view name;
    /// An enumeration's member names, indexed by value.
    std::span<const std::string_view> enumNames = {};
};

/// Describes `T`. An enumeration names itself and its members by declaring, beside itself,
/// `StateValueType DescribeEnum(TEnum)`.
template <class T>
StateValueType StateValueTypeOf() {
    if constexpr (std::is_same_v<T, int>) {
        return {StateValueKind::Int, "int"};
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return {StateValueKind::Long, "long"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {StateValueKind::Float, "float"};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {StateValueKind::Bool, "bool"};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {StateValueKind::DateTime, "DateTime"};
    } else if constexpr (std::is_constructible_v<T, std::string>) {
        return {StateValueKind::String, "string"};
    } else if constexpr (requires { DescribeEnum(T{}); }) {
        return DescribeEnum(T{});
    } else {
        static_assert(std::is_enum_v<T>);
        return {StateValueKind::Enum, "enum"};
    }
}

template <class T>
StateValue ToStateValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? StateValue(*value) : StateValue();
    } else {
        return value;
    }
}

/// Throws `std::bad_variant_access` when the value holds another type.
template <class T>
T FromStateValue(const StateValue& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<int>(value));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return std::holds_alternative<std::monostate>(value) ? T() : T(std::get<std::string>(value));
    } else {
        return std::get<T>(value);
    }
}

/// The value's text form; empty for null.
std::string StateValueToString(const StateValue& value, const StateValueType& type);

/// Throws when the text is no value of the type. Text and enumerations have no parser and always throw.
StateValue ParseStateValue(std::string_view text, const StateValueType& type);
