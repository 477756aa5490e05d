#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/date_time.h"

namespace BeaconSender {
struct BeaconIndividuals;
}

/// Numbers the runs, sessions, analytics records and transmissions of an install. Main thread only.
namespace InfraStateLogic {

/// Counts this run and gives the install's facts to the beacons. Once, right after the state is built.
void MarkRunStart();
/// 0 on an install's first run; -1 before `MarkRunStart`.
int CurrentRunNumber();
/// The first run's start in Unix milliseconds, as text.
std::string InstallId();

/// The first use in a run takes the next free number.
int SessionNumber();
void AdvanceSessionNumber();

/// Each gives the next number and counts it as used.
int GetRecordNumAndAdvance();
int GetTransmitNumAndAdvance();

/// Stamps a beacon with its times, and its record and session numbers.
void FillBeaconTimings(BeaconSender::BeaconIndividuals& beacon, int64_t nowUnixTimeMs,
                       DateTime nowLocalDateTime);

}  // namespace InfraStateLogic
