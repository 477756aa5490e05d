#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"

/// The console log on standard error. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& exception);

/// Raised for each message written on the main thread, except for those that a listener writes itself.
Event<Level, const std::string&>& OnMessage();

/// The message that an exception carries.
std::string Describe(const std::exception_ptr& exception);

/// Runs the action; an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Log
