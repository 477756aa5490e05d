#pragma once

#include <string>
#include <vector>

#include "support/analytics_events.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

/// The real start-up with a scene of the bootstrap and the services alone, in a locale without a country.
class ServicesTest : public AppTest {
protected:
    ServicesTest();

    /// Runs no frame. Preferences, launch settings and phone services are set before.
    void StartServices(const Json& config = Json::object());
    /// Lets the country lookup answer that code.
    void LiveIn(const std::string& country);

    static std::vector<std::string> KeysOf(const Json& object);

    LoopbackServer server;
};
