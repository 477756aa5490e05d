/*
 * Brings up just enough of the application to run the configuration engine against a loopback
 * server. The constructor sets the host and initialises the helpers; Launch then writes a changed
 * document as the built-in resource and builds an engine from it. Log lines, queued analytics
 * events and data files can be read back to see what the engine did.
 */
#include "config_test.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/storage/storage_utils.h"
#include "foundation/time/time_utils.h"
#include "platform/files.h"
#include "platform/launch_settings.h"
#include "platform/resources.h"
#include "services/analytics/beacon_sender.h"

ConfigTest::ConfigTest() : builtIn_(Json::parse(Resources::LoadText("config.android").value())) {
    // Subscribed first, so lines logged during the rest of the set-up are kept too.
    Log::OnMessage().Subscribe(*this,
                               [this](Log::Level, const std::string& line) { logLines_.push_back(line); });
    LaunchSettings::Set("config_host", server.Url());
    TimeUtils::InitOnMainThread();
    AsyncUtils::InitOnMainThread();
    StorageUtils::InitOnMainThread();
    AppInfo::LoadRemoteConfig = AppInfo::LoadConfigMab = false;
    AppInfo::Init("quillomar");
    DebugX::MarkSet("State.Created");
    state_ = std::make_unique<State>();
    InfraStateLogic::MarkRunStart();
}

const Config& ConfigTest::Launch(const Json& changes) {
    // Starts from the untouched document, so the changes of an earlier launch do not carry over.
    Json document = builtIn_;
    // Replaces whole top-level keys; nested objects are not merged.
    document.update(changes);
    WriteResource("config.android.json", document.dump());
    LaunchAsIs();
    // Fails the test at once, whereas LaunchAsIs leaves an unusable engine for the test to
    // examine.
    engine->ThrowIfUnusable();
    return *engine->GetConfig();
}

void ConfigTest::LaunchAsIs() {
    // Ends the old engine's requests and writes before a new one takes its place.
    if (engine) Settle();
    engine = std::make_shared<RemoteConfig<Config>>(RemoteConfigBase::ConfigCdnBaseUrl() + "config.json");
    VBase::SetRemoteConfigBase(engine);
    DebugX::MarkSet("Config.LocalReady");
}

std::vector<Json> ConfigTest::Events(const std::string& name) {
    std::vector<Json> bags;
    for (const auto& beacon : BeaconSender::QueuedBeacons()) {
        // Unreadable data gives a discarded value instead of an exception, so the event still
        // counts.
        if (beacon.event == name)
            bags.push_back(Json::parse(beacon.data, nullptr, /*allow_exceptions=*/false));
    }
    return bags;
}

size_t ConfigTest::LogLinesWith(const std::string& text) const {
    return std::ranges::count_if(logLines_,
                                 [&text](const std::string& line) { return line.find(text) != line.npos; });
}

void ConfigTest::WriteDataFile(const std::string& name, const std::string& text) const {
    folder.Write("data/files/" + name + ".json", text);
}

Json ConfigTest::DataFile(const std::string& name) const {
    // A missing file reads as null, while a malformed one throws.
    return Json::parse(Files::Read(options.dataDir / "files" / (name + ".json")).value_or("null"));
}
