#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/async/async_utils.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/time/time_utils.h"
#include "services/analytics/beacon_sender.h"
#include "support/app_test.h"

/// The engine with the time base and the main thread fixed, but no state, configuration or scene.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        TimeUtils::InitOnMainThread();
        AsyncUtils::InitOnMainThread();
    }
};

/// The message of what the action throws; nothing when it does not throw.
template <class Action>
std::optional<std::string> FailureOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

/// How many records of the developer log contain the text.
inline int TimesLogged(const std::string& text) {
    int times = 0;
    for (const std::string& record : LoggingService::LogStrings())
        times += record.find(text) != std::string::npos;
    return times;
}

/// The names of the queued analytics events that begin with the prefix, oldest first.
inline std::vector<std::string> EventsNamed(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& beacon : BeaconSender::QueuedBeacons()) {
        if (beacon.event.starts_with(prefix)) names.push_back(beacon.event);
    }
    return names;
}
