#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

/// The records of the event-logging endpoint. Their fields are the JSON members, in the same order.
namespace BeaconSender {

/// The facts that all beacons of a batch share.
struct BeaconCommons {
    std::string system;
    std::string component;
    std::string hostname;
    std::string env;
    std::string ver;
    std::string os_name;
    std::string os_major;
    std::string ua_name;
    std::string device_type;
    std::optional<std::string> country;
    std::string owner_company = "vantrel";
    int timezone_offset_min = 0;
    std::string install_id;
    std::string install_ver;
    std::string run_id;
    int run_num = 0;
    /// The configuration engine's own map of chosen values, so that later changes show.
    std::shared_ptr<const Json> experiments = {};
    std::optional<std::string> config_ver;
};

/// The level that a beacon's `meta` names, when that is not the active one.
struct MetaLevel {
    int level_num = 0;
    std::optional<std::string> level_name;
};

/// One analytics event.
struct BeaconIndividuals {
    std::string level;
    std::string module;
    std::string event;
    /// The property bag as JSON text.
    std::string data;
    Json fps_data;
    Json meta;
    std::string local_time;
    std::string local_date;
    int record_num = 0;
    int64_t time_ms = 0;
    /// Since the install's first run.
    int64_t record_age_ms = 0;
    int session_num = 0;
    int64_t session_ms = 0;
    int64_t run_ms = 0;
    /// The last batch that carried it.
    int64_t transmit_num = 0;
    int failed_transmits = 0;
    int64_t game_ms = 0;
    int64_t game_screen_ms = 0;
    int64_t session_screen_ms = 0;
};

/// One batch.
struct Transmit {
    std::vector<BeaconIndividuals> beacons;
    BeaconCommons common;
    int64_t client_sending_time_ms = 0;
};

void to_json(Json& json, const BeaconCommons& commons);
void to_json(Json& json, const BeaconIndividuals& beacon);
void to_json(Json& json, const Transmit& transmit);

}  // namespace BeaconSender
