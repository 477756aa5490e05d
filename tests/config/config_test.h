#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/remote_config.h"
#include "foundation/edition/config.h"
#include "foundation/edition/state.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

/// A new install, started as far as the configuration engine, whose host is a loopback server.
class ConfigTest : public EngineTest {
protected:
    ConfigTest();

    /// Builds the engine from the built-in document with `changes` over it. A second call is a restart.
    const Config& Launch(const Json& changes = Json::object());
    /// The same from the resources as they are.
    void LaunchAsIs();
    /// Runs frames until requests and writes have ended.
    static void Settle() { RunFrames(10); }

    /// The property bags of the analytics events of that name so far.
    static std::vector<Json> Events(const std::string& name);
    /// How many log lines so far contain the text.
    size_t LogLinesWith(const std::string& text) const;

    void WriteDataFile(const std::string& name, const std::string& text) const;
    /// The parsed data file; null when it does not exist.
    Json DataFile(const std::string& name) const;

    LoopbackServer server;
    std::shared_ptr<RemoteConfig<Config>> engine;

private:
    Json builtIn_;
    std::unique_ptr<State> state_;
    std::vector<std::string> logLines_;
};
