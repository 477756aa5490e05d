// What the bootstrap tells the outside world before, or beside, the regular analytics.

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/async/exception_utils.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/time/time_utils.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/launch_settings.h"
#include "platform/sdk/advertising_id_sdk.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

// Nobody waits for the answer; the limit only keeps a host that never answers from collecting our sockets.
constexpr int kDebugBeaconTimeoutSec = 30;

// One count for errors and exceptions together; nothing sets it back during the run.
int trackedErrorsCount = 0;

/// Written by hand, because the record holds `module` twice and a `Json` object cannot.
std::string DebugBeaconRecord(const std::string& event, const std::string& level) {
    // The pair of dashes stands in when the OS data cannot be read, so the record keeps all its
    // members.
    const auto os = ExceptionUtils::TryEvaluate(OSUtils::GetOsData, OSUtils::OsData{"-", "-"});
    const std::pair<const char*, std::string> members[] = {
        {"env", "debug"},
        {"module", "default"},
        {"level", level},
        {"event", event},
        {"system", AppInfo::system_name},
        {"component", "game"},
        {"module", "default"},
        {"ua_name", OSUtils::RuntimePlatformName()},
        {"ver", Device::kAppVersion},
        {"hostname", AppInfo::hostname},
        {"os_name", os.name},
        {"os_major", os.majorVersion},
        {"run_id", AppInfo::run_id()},
        {"time_ms", std::to_string(TimeUtils::UnixTimeMs())},
    };
    // Members are written in the order of the array. Values pass through Json, which quotes and
    // escapes them, so the time is sent as text too; names go in as they are and must need no
    // escaping. The first two members give "env":"debug","module":"default".
    std::string record;
    for (const auto& [name, value] : members) {
        record += fmt::format("{}\"{}\":{}", record.empty() ? "" : ",", name, Json(value).dump());
    }
    return "{" + record + "}";
}

void TrackEngineError(const std::string& eventName, const std::string& text) {
    // The count rises before the comparison, so errors 1 to 10 are reported and the 11th is the
    // first to be turned away.
    if (++trackedErrorsCount > VBase::MaxErrorsToTrack) {
        // LogWarning ends its console line with IgnoreSuffix by default, so this message does not
        // come back through ForwardEngineMessage.
        DebugX::LogWarning(
            fmt::format("Stopped logging error log records after the {}'th...", VBase::MaxErrorsToTrack));
        return;
    }
    // The engine's log carries no stack traces.
    VantrelAnalytics::Error(eventName, {{"condition", text}, {"trace", ""}});
}

void ForwardEngineMessage(Log::Level level, const std::string& text) {
    // Lines with the suffix come from DebugX, which handles the developer log itself; forwarding
    // them would record them twice. DebugX::LogError leaves the suffix off by default, so its
    // lines do pass and count towards the error limit.
    if (text.ends_with(DebugX::IgnoreSuffix)) return;
    switch (level) {
        case Log::Level::Error:
            return TrackEngineError("Corevo error", text);
        case Log::Level::Exception:
            return TrackEngineError("Corevo exception", text);
        // Warnings and plain messages go to the developer log only, not to the analytics.
        case Log::Level::Warning:
            return LoggingService::AddLogRecord(DebugX::CreateDatedLogMessage("Corevo warning: " + text),
                                                "warn");
        case Log::Level::Info:
            return LoggingService::AddLogRecord(DebugX::CreateDatedLogMessage("Corevo log: " + text),
                                                "debug");
    }
}

void OnAdvertisingId(const AdvertisingIdAnswer& answer) {
    if (!answer.error.empty()) {
        DebugX::LogWarning("Failed to get Advertising Id: " + answer.error);
        return;
    }
    // Lower case on both sides makes the comparison below ignore case, and the state and the
    // analytics get the same spelling.
    const std::string id = StringExtensions::ToLower(answer.advertisingId);
    InfraState::Instance().AdvertisingId.SetValue(id);
    VantrelAnalytics::Info("advertising_id",
                           {{"advertisingId", id}, {"trackingEnabled", answer.trackingEnabled}});
    // Without the check for an empty id, a device that gives none would match a setting that is
    // empty. A match only ever switches the flag on; a different id leaves it as it was.
    if (!id.empty() && id == StringExtensions::ToLower(LaunchSettings::Text("developer_advertising_id"))) {
        InfraState::Instance().ForceDev.SetValue(true);
    }
}

}  // namespace

void VBase::SendDebugBeacon(const std::string& event, const std::string& level) {
    const auto section = ProfilingUtils::ProfileSection("VBase.SendDebugBeacon.Sync");
    try {
        const std::string host = LaunchSettings::Host("events_host");
        // No configured host means that no beacon is sent, and no warning is logged either.
        if (host.empty()) return;
        // The whole record travels as one query parameter, so its quotes and braces must be
        // escaped: the opening {" becomes %7B%22.
        Http::Send({.url = host + "/p1?__req=" + StringExtensions::EscapeUrl(DebugBeaconRecord(event, level)),
                    .timeoutSec = kDebugBeaconTimeoutSec});
    } catch (const std::exception& error) {
        // Kept out of the developer log, and by the default suffix also out of the engine-log
        // forwarding, so a failed beacon shows up on the console alone.
        DebugX::LogWarning(std::string("Failed to send debug beacon: ") + error.what(),
                           /*dontAddToAdminLog=*/true);
    }
}

void VBase::RegisterOnCorevoLogMessages() {
    // Only while the game runs: what is logged during the shutdown has nowhere to go.
    Log::OnMessage().Subscribe(WholeRun(), [](Log::Level level, const std::string& text) {
        if (!Engine::IsQuitting()) ForwardEngineMessage(level, text);
    });
}

void VBase::CollectAdvertisingID() {
    // The start-up calls this through the consent gate. The answer goes to OnAdvertisingId, which
    // writes to InfraState, so the root state must exist by then.
    AdvertisingIdSdk::Instance().Request(OnAdvertisingId);
}
