#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "services/analytics/beacon.h"

/// Fills the event-logging client's records from the running game. Main thread only.
namespace BeaconFactory {

/// The shared facts that are known from the start.
BeaconSender::BeaconCommons MakeCommons();

/// A beacon of this moment; it uses up a record number. Its `meta` names the active level unless
/// `metaLevel` is given.
BeaconSender::BeaconIndividuals MakeBeacon(std::string level, std::string module, std::string event,
                                           const Json& data,
                                           const std::optional<BeaconSender::MetaLevel>& metaLevel = {});

/// Writes the beacon to the console and the developer log.
void Echo(const BeaconSender::BeaconIndividuals& beacon);

}  // namespace BeaconFactory
