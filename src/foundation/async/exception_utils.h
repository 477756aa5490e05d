#pragma once

#include <exception>
#include <utility>

namespace ExceptionUtils {

/// The getter's value, or `defaultValue` when it throws; `exception` receives the failure or null.
template <class T, class Getter>
T TryEvaluate(Getter getter, T defaultValue, std::exception_ptr& exception) {
    exception = nullptr;
    try {
        return getter();
    } catch (...) {
        exception = std::current_exception();
        return defaultValue;
    }
}

/// The getter's value, or `defaultValue` when it throws.
template <class T, class Getter>
T TryEvaluate(Getter getter, T defaultValue) {
    std::exception_ptr ignored;
    return TryEvaluate(std::move(getter), std::move(defaultValue), ignored);
}

}  // namespace ExceptionUtils
