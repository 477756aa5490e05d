/*
 * Turns the beacon records into the JSON that the event endpoint receives. The JSON library finds
 * these overloads by argument type, so converting a Transmit also converts its commons and each of
 * its beacons. The key strings are the wire format: renaming a struct field must not change them.
 */
#include "services/analytics/beacon.h"

#include "foundation/storage/json_optional.h"

namespace BeaconSender {

// The experiments map is read through its pointer at the time of conversion, so a batch shows the
// values chosen up to then. Without a map the member is null.
void to_json(Json& json, const BeaconCommons& commons) {
    json = {{"system", commons.system},
            {"component", commons.component},
            {"hostname", commons.hostname},
            {"env", commons.env},
            {"ver", commons.ver},
            {"os_name", commons.os_name},
            {"os_major", commons.os_major},
            {"ua_name", commons.ua_name},
            {"device_type", commons.device_type},
            {"country", OrNull(commons.country)},
            {"owner_company", commons.owner_company},
            {"timezone_offset_min", commons.timezone_offset_min},
            {"install_id", commons.install_id},
            {"install_ver", commons.install_ver},
            {"run_id", commons.run_id},
            {"run_num", commons.run_num},
            {"experiments", commons.experiments ? *commons.experiments : Json()},
            {"config_ver", OrNull(commons.config_ver)}};
}

// The bag is already JSON text and goes out as a string, quoted and escaped, whereas fps_data and
// meta are nested values.
void to_json(Json& json, const BeaconIndividuals& beacon) {
    json = {{"level", beacon.level},
            {"module", beacon.module},
            {"event", beacon.event},
            {"data", beacon.data},
            {"fps_data", beacon.fps_data},
            {"meta", beacon.meta},
            {"local_time", beacon.local_time},
            {"local_date", beacon.local_date},
            {"record_num", beacon.record_num},
            {"time_ms", beacon.time_ms},
            {"record_age_ms", beacon.record_age_ms},
            {"session_num", beacon.session_num},
            {"session_ms", beacon.session_ms},
            {"run_ms", beacon.run_ms},
            {"transmit_num", beacon.transmit_num},
            {"failed_transmits", beacon.failed_transmits},
            {"game_ms", beacon.game_ms},
            {"game_screen_ms", beacon.game_screen_ms},
            {"session_screen_ms", beacon.session_screen_ms}};
}

// This is the whole request body.
void to_json(Json& json, const Transmit& transmit) {
    json = {{"beacons", transmit.beacons},
            {"common", transmit.common},
            {"client_sending_time_ms", transmit.client_sending_time_ms}};
}

}  // namespace BeaconSender
