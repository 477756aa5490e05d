#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "services/analytics/beacon_sender.h"

/// The bags of the waiting analytics events of that name. Without an `events_host` they all wait.
inline std::vector<Json> Bags(std::string_view event) {
    std::vector<Json> bags;
    for (const auto& beacon : BeaconSender::QueuedBeacons()) {
        if (beacon.event == event) bags.push_back(Json::parse(beacon.data));
    }
    return bags;
}

/// One property of each of those bags.
inline std::vector<Json> BagValues(std::string_view event, const std::string& key) {
    std::vector<Json> values;
    for (const Json& bag : Bags(event)) values.push_back(bag.at(key));
    return values;
}
