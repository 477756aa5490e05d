/*
 * Builds the analytics records from the running game and echoes them for developers. MakeCommons
 * collects what is fixed at launch, while MakeBeacon stamps a single event with its times, frame
 * data and level. Echo then prints the finished record and changes nothing in it.
 */
#include "services/analytics/beacon_factory.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "config/level_map/level_map_manager.h"
#include "engine/core/time.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/fps_service.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/storage/json_utils.h"
#include "foundation/time/time_utils.h"

namespace BeaconFactory {
namespace {

// Both limits serve Echo alone; the beacon that is sent keeps its full bag.
constexpr int MAX_DISPLAY_LOG_RECORD_LENGTH = 16000;
constexpr int MAX_CACHED_LOG_RECORD_LENGTH = 500;

/// What a stack trace without symbols has in place of its source positions.
constexpr std::string_view kTraceFillers[] = {"[0x00000] in <00000000000000000000000000000000>:0 ",
                                              " (at <00000000000000000000000000000000>:0)"};

std::string BagText(const Json& data) {
    // A null bag becomes an empty object, so the text is "{}", which Echo recognises and leaves
    // out.
    std::string text = JsonUtils::SerializeObject(data.is_null() ? Json::object() : data, "BeaconData");
    for (const std::string_view filler : kTraceFillers) {
        // The search goes on from the place of the erasure, so fillers that follow each other all
        // go. A filler must not be empty, or this loop would not end.
        for (size_t at = text.find(filler); at != std::string::npos; at = text.find(filler, at)) {
            text.erase(at, filler.size());
        }
    }
    return text;
}

// The name is optional: without a level map, or when the lookup throws, the beacon goes out
// without it instead of being lost.
void AddLevelName(Json& meta) {
    constexpr char kKey[] = "level_name";
    if (!LevelMapManager::Instance) return;
    try {
        if (const auto name = LevelMapManager::Instance->PeekActiveLevelName()) meta[kKey] = *name;
    } catch (const std::exception& failure) {
        DebugX::LogWarning(fmt::format("Failed to set meta prop '{}': {}", kKey, failure.what()));
    }
}

}  // namespace

BeaconSender::BeaconCommons MakeCommons() {
    // The sender's Commons() keeps the first result for the whole run, so the app facts must be
    // set before this is called.
    DebugX::AssertSet("AppInfo.Init");
    const OSUtils::OsData os = OSUtils::GetOsData();
    // The members not named here, such as country, install_id and run_num, keep their defaults
    // until their owners set them. An offset of 19800 seconds gives 330 minutes.
    return {.system = AppInfo::system_name,
            .component = AppInfo::component,
            .hostname = AppInfo::hostname,
            .env = AppInfo::env,
            .ver = AppInfo::ver,
            .os_name = os.name,
            .os_major = os.majorVersion,
            .ua_name = OSUtils::RuntimePlatformName(),
            .device_type = std::string(OSUtils::DeviceTypeName(OSUtils::GetDeviceType())),
            .timezone_offset_min = Time::UtcOffsetSec() / 60,
            .run_id = AppInfo::run_id()};
}

BeaconSender::BeaconIndividuals MakeBeacon(std::string level, std::string module, std::string event,
                                           const Json& data,
                                           const std::optional<BeaconSender::MetaLevel>& metaLevel) {
    // One clock reading serves both the millisecond time and the local date, so the two agree even
    // around midnight.
    const int64_t nowMs = TimeUtils::UnixTimeMs();
    BeaconSender::BeaconIndividuals beacon{.level = std::move(level),
                                           .module = std::move(module),
                                           .event = std::move(event),
                                           .data = BagText(data),
                                           .fps_data = FPSService::Instance().GetData()};
    InfraStateLogic::FillBeaconTimings(beacon, nowMs, TimeUtils::UnixTimeMsToDateTime(nowMs));

    // A given level without a name gets no name at all, since the active level's name would not
    // belong to its number.
    if (metaLevel) {
        beacon.meta["level_num"] = metaLevel->level_num;
        if (metaLevel->level_name) beacon.meta["level_name"] = *metaLevel->level_name;
    } else {
        beacon.meta["level_num"] = InfraState::Instance().ActiveLevelNumFlat.Value();
        AddLevelName(beacon.meta);
    }
    beacon.meta["play_num"] = InfraState::Instance().PlayNum.Value();
    return beacon;
}

void Echo(const BeaconSender::BeaconIndividuals& beacon) {
    using StringExtensions::CapLength;
    // Only the echo depends on this; the beacon is queued either way.
    if (!DebugX::Active()) return;

    const std::string_view bag = beacon.data == "{}" ? std::string_view() : beacon.data;
    // A run_ms of 12345, level "error" and record 7 give "[12.345 e #7]".
    const std::string stamp = fmt::format("[{:.3f} {:.1} #{}]", static_cast<float>(beacon.run_ms) / 1000,
                                          beacon.level, beacon.record_num);
    const auto log = beacon.level == "error"  ? DebugX::LogError
                     : beacon.level == "warn" ? DebugX::LogWarning
                                              : DebugX::Log;
    // The record is added to the developer log below, so the console call must not add it too. The
    // second flag keeps an echoed error from being forwarded as a new beacon, which would be
    // echoed in turn.
    log(fmt::format("{} {} {}", stamp, beacon.event, CapLength(bag, MAX_DISPLAY_LOG_RECORD_LENGTH)),
        /*dontAddToAdminLog=*/true, /*preventConsoleEventInterception=*/true);

    // Here the limit covers the stamp and the event name as well; they come first, so a cut takes
    // the end of the bag.
    const std::string record = fmt::format("{} <b>{}</b> {}", stamp, beacon.event, bag);
    LoggingService::AddLogRecord(CapLength(record, MAX_CACHED_LOG_RECORD_LENGTH), beacon.level);
}

}  // namespace BeaconFactory
