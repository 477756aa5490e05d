/*
 * Hands out run, session, record and transmit numbers from persistent counters and stamps beacons
 * with them. A stored counter holds the next free number, so taking one returns the stored value
 * and stores it plus one. The current run and session numbers are also kept in file variables,
 * where -1 means none has been taken yet, because the stored counters have already moved on.
 */
#include "foundation/state/infra_state_logic.h"

#include "foundation/bootstrap/session_service.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/time_utils.h"
#include "platform/device.h"
#include "services/analytics/beacon_sender.h"

namespace InfraStateLogic {
namespace {

int currentRunNumber = -1;
int currentSessionNumber = -1;

int TakeNext(IntStateProperty& counter) {
    // A stored 5 is returned as 5 and leaves 6 for the next caller.
    const int number = counter.Value();
    counter.Add(1);
    return number;
}

}  // namespace

void MarkRunStart() {
    InfraState& state = InfraState::Instance();
    if (StringExtensions::IsNullOrEmpty(state.EarliestVersion.Value())) {
        state.EarliestVersion.SetValue(Device::kAppVersion);
    }
    // 0 is the default of a property never written, so later runs keep the first run's time.
    if (state.FirstRunUnixTimeMs.Value() == 0)
        state.FirstRunUnixTimeMs.SetValue(TimeUtils::StartUnixTimeMs());
    currentRunNumber = TakeNext(state.RunsSeen);

    BeaconSender::BeaconCommons& commons = BeaconSender::Commons();
    // Read only after the first-run fields above are filled, so that a first run reports its own
    // start and version.
    commons.install_id = InstallId();
    commons.install_ver = state.EarliestVersion.Value().value_or("");
    commons.run_num = currentRunNumber;
}

int CurrentRunNumber() {
    return currentRunNumber;
}

std::string InstallId() {
    return InfraState::Instance().FirstRunUnixTimeMs.ToString();
}

int SessionNumber() {
    if (currentSessionNumber == -1) currentSessionNumber = TakeNext(InfraState::Instance().SessionsSeen);
    return currentSessionNumber;
}

void AdvanceSessionNumber() {
    // SessionNumber() takes a number first if this run has none. With 7 stored and none taken, it
    // takes 7, the session becomes 8 and 9 is stored.
    currentSessionNumber = SessionNumber() + 1;
    InfraState::Instance().SessionsSeen.SetValue(currentSessionNumber + 1);
}

int GetRecordNumAndAdvance() {
    return TakeNext(InfraState::Instance().RecordsSent);
}

int GetTransmitNumAndAdvance() {
    return TakeNext(InfraState::Instance().TransmitsSent);
}

void FillBeaconTimings(BeaconSender::BeaconIndividuals& beacon, int64_t nowUnixTimeMs,
                       DateTime nowLocalDateTime) {
    SessionService& session = SessionService::Instance();
    beacon.time_ms = nowUnixTimeMs;
    beacon.local_time = nowLocalDateTime.TimeText();
    beacon.local_date = nowLocalDateTime.DateText();
    // Uses up a record number on each call, so stamping the same beacon twice leaves a gap.
    beacon.record_num = GetRecordNumAndAdvance();
    beacon.session_num = SessionNumber();
    beacon.session_ms = nowUnixTimeMs - session.SessionStartUnixTimeMs();
    beacon.game_ms = session.GameTimeMs();
    beacon.run_ms = nowUnixTimeMs - TimeUtils::StartUnixTimeMs();
    beacon.record_age_ms = nowUnixTimeMs - InfraState::Instance().FirstRunUnixTimeMs.Value();
    beacon.session_screen_ms = session.SessionScreenTimeMS();
    beacon.game_screen_ms = session.GameScreenTimeMs();
}

}  // namespace InfraStateLogic
