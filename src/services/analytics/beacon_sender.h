#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "services/analytics/beacon.h"

/// The event-logging client: beacons wait in memory and go to the launch setting `events_host` in batches.
namespace BeaconSender {

inline constexpr char DEFAULT_MODULE[] = "default";
inline constexpr int MAX_BEACONS_IN_TRANSMIT = 100;
/// A beacon is dropped while more than this many wait.
inline constexpr int MAX_QUEUED_BEACONS = 1000;

/// The shared part of every batch; its owners fill it in as the facts become known.
BeaconCommons& Commons();

/// Turns sending on, unless there is no host. With an interval of 0 every beacon is urgent.
void Activate(int flushIntervalMs);
bool IsActivated();

/// Queues one beacon; an urgent one starts a flush. Any thread; never throws.
void TrackBeacon(std::string level, std::string evt, Json data = {}, std::string moduleName = DEFAULT_MODULE,
                 bool urgent = true, std::optional<MetaLevel> metaLevel = std::nullopt);

/// Sends at most one batch, after the flushes asked for earlier. A batch that fails stays queued.
/// Main thread only.
Task<> Flush();

/// Copies of the beacons that wait, oldest first.
std::vector<BeaconIndividuals> QueuedBeacons();

}  // namespace BeaconSender
