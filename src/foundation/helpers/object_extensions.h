#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

/// Null checks for pointers, handles and optionals.
namespace ObjectExtensions {

/// Passes `obj` through, or throws `error` when it is empty.
template <class Nullable, std::derived_from<std::exception> Error>
Nullable ThrowIfNull(Nullable obj, const Error& error) {
    if (!obj) throw error;
    return obj;
}

/// Passes `obj` through, or throws a general error with `message` when it is empty.
template <class Nullable>
Nullable ThrowIfNull(Nullable obj, const std::string& message) {
    return ThrowIfNull(std::move(obj), std::runtime_error(message));
}

}  // namespace ObjectExtensions
