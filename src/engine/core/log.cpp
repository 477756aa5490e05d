#include "engine/core/log.h"

#include <cstdio>
#include <thread>

namespace Log {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

/// An empty colour span at the end shows nothing in rich text, and so it shows nothing here.
std::string ConsoleText(const std::string& text) {
    return text.ends_with("></color>") ? text.substr(0, text.rfind("<color=")) : text;
}

void Write(Level level, std::string_view prefix, std::string_view message) {
    const std::string text(message);
    // A closed or full console is no reason to fail the caller.
    static_cast<void>(std::fputs((std::string(prefix) + ConsoleText(text) + '\n').c_str(), stderr));

    static bool raising = false;
    if (std::this_thread::get_id() != kMainThread || raising) return;
    raising = true;
    Guarded([&] { OnMessage().Raise(level, text); });
    raising = false;
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

void Exception(const std::exception_ptr& exception) {
    Write(Level::Exception, "exception: ", Describe(exception));
}

Event<Level, const std::string&>& OnMessage() {
    // Never destroyed, so that the destructors of static objects can still log.
    static auto* const event = new Event<Level, const std::string&>;
    return *event;
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
}

}  // namespace Log
