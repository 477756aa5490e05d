/*
 * Carries events from any thread to the event host. TrackBeacon moves to the main thread, where
 * Enqueue filters, builds, echoes and queues the beacon. Flush copies a batch from the front of
 * the queue, posts it and removes it only after the request has succeeded, so a failed batch is
 * taken again by a later flush. Urgent beacons start a flush, and so does the timer loop that
 * Activate launches; until then beacons only gather. The interval and the disabled list have no
 * lock, so they belong to the main thread.
 */
#include "services/analytics/beacon_sender.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>
#include <set>
#include <utility>

#include "config/http_utils.h"
#include "config/rc_base.h"
#include "engine/async/scheduler.h"
#include "foundation/async/async_semaphore.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/v_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/range_queue.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/helpers/undoable_action.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/time/time_utils.h"
#include "platform/device.h"
#include "platform/launch_settings.h"
#include "services/analytics/beacon_factory.h"

namespace BeaconSender {
namespace {

constexpr int kDefaultTimeoutMs = 5000;

using Beacons = std::vector<std::shared_ptr<BeaconIndividuals>>;

// Batches share these records with the queue, so a transmit number or failure count set on a batch
// stays with the beacon for its next attempt.
RangeQueue<Beacons::value_type> queue;
AsyncSemaphore flushGate(0, 1);
std::atomic<bool> isActivated = false;
int intervalMs = 0;
std::set<std::string> disabledBeacons;
int64_t lastFlushRequestMs = 0;
int lastReportedOfflineCount = 0;

std::string Host() {
    return LaunchSettings::Host("events_host");
}

void ReportBeaconSendingError(const std::string& message) {
    // Kept from the log forwarding, which would queue yet another beacon.
    DebugX::LogError(message, /*dontAddToAdminLog=*/false, /*preventConsoleEventInterception=*/true);
    VBase::SendDebugBeacon("beacon_send_failed", "error");
}

// This runs before the beacon is built, so a refused event uses up no record number. A full queue
// turns away the new beacon and keeps the old ones: with 1000 waiting one more is let in, with
// 1001 none.
bool Admits(const std::string& evt) {
    if (disabledBeacons.contains(evt)) {
        DebugX::Log("Beacon " + evt + " is in the disabled list and will not be processed");
        return false;
    }
    if (queue.Count() > MAX_QUEUED_BEACONS) {
        // With nowhere to send them, a full queue is no failure.
        if (!Host().empty()) DebugX::LogWarning("Beacon queue is full, beacon will be dropped");
        return false;
    }
    return true;
}

void Enqueue(const std::string& level, const std::string& evt, const Json& data,
             const std::string& moduleName, bool urgent, const std::optional<MetaLevel>& metaLevel) {
    try {
        DebugX::AssertSet("State.Created");
        if (!Admits(evt)) return;
        auto beacon = BeaconFactory::MakeBeacon(level, moduleName, evt, data, metaLevel);
        BeaconFactory::Echo(beacon);
        queue.Enqueue(std::make_shared<BeaconIndividuals>(std::move(beacon)));
        // With an interval of 0 there is no timer, so each beacon has to start its own flush. The
        // interval is also 0 before activation, but then Flush returns early.
        if (urgent || intervalMs == 0) Flush().Forget();
    } catch (const std::exception& failure) {
        ReportBeaconSendingError(std::string("Failed to track beacon: ") + failure.what());
    }
}

std::vector<BeaconIndividuals> CopiesOf(const Beacons& beacons) {
    std::vector<BeaconIndividuals> copies;
    for (const auto& beacon : beacons) copies.push_back(*beacon);
    return copies;
}

// The skip is logged only when the queue length has changed since the last offline check: 5
// beacons are reported once, and again when there are 6. Being online resets the count.
bool IsOnline() {
    const bool online = Device::IsInternetReachable();
    if (!online && lastReportedOfflineCount != queue.Count()) {
        DebugX::Log(fmt::format(
            "Skipping beacons flush due to network being unreachable, {} beacons in queue", queue.Count()));
    }
    lastReportedOfflineCount = online ? 0 : queue.Count();
    return online;
}

Task<> SendBatch() {
    const Beacons batch = queue.PeekRange(MAX_BEACONS_IN_TRANSMIT);
    try {
        // A number is used up by each attempt, so a retried beacon carries that of its latest
        // batch.
        const int64_t transmitNum = InfraStateLogic::GetTransmitNumAndAdvance();
        for (const auto& beacon : batch) beacon->transmit_num = transmitNum;

        // The worker gets a document of its own, since the commons may change while it writes.
        Json document = Transmit{CopiesOf(batch), Commons(), TimeUtils::UnixTimeMs()};
        const ConfigBase* conf = RCBase::TryConf();
        co_await HttpUtils::HttpReq(Host() + "/p1",
                                    {.method = "POST",
                                     .content = std::move(document),
                                     .timeoutMs = conf ? conf->beacon_timeout_ms : kDefaultTimeoutMs,
                                     .name = "beacon",
                                     .serializeAndDeserializeOnWorkerThread = true});
        // Beacons that arrived during the request stand behind the batch, so the first
        // batch.size() entries are still the ones sent. That holds only while nothing else removes
        // from the front.
        queue.RemoveRange(static_cast<int>(batch.size()));
    } catch (const std::exception& failure) {
        for (const auto& beacon : batch) ++beacon->failed_transmits;
        ReportBeaconSendingError(
            fmt::format("Failed to send transmit with {} beacons, they will be retried, fail reason: {}",
                        batch.size(), failure.what()));
    }
}

// Another flush may be requested during the delay, so the time is checked again after it. With an
// interval of 10000 and a request 4000 ms ago it waits 6 seconds, then longer if a request came in
// between.
Task<> WaitForQuietInterval() {
    while (true) {
        const int64_t quietMs = TimeUtils::UnixTimeMs() - lastFlushRequestMs;
        // A clock that was set back must not hold the beacons until it has caught up.
        if (quietMs < 0 || quietMs >= intervalMs) co_return;
        co_await Delay(static_cast<double>(intervalMs - quietMs) / 1000);
    }
}

Task<> RunTimer() {
    while (intervalMs >= 1) {
        co_await WaitForQuietInterval();
        try {
            // Flush notes the request time even when it has nothing to send, so the next round
            // waits a full interval instead of spinning.
            co_await Flush();
        } catch (const std::exception& failure) {
            ReportBeaconSendingError(std::string("Error during BeaconSender periodic flush: ") +
                                     failure.what());
        }
    }
}

Task<> StartSending() {
    try {
        const ConfigBase* conf = RCBase::TryConf();
        // The list is read once, at activation. Beacons queued earlier were admitted without it
        // and are still sent.
        const auto names = StringExtensions::ParseAsStringArray(conf ? conf->disabled_beacons : "");
        disabledBeacons = {names.begin(), names.end()};
        co_await Flush();
        co_await RunTimer();
    } catch (const std::exception& failure) {
        ReportBeaconSendingError(std::string("Error during BeaconSender activation: ") + failure.what());
    }
}

}  // namespace

// Built at the first call and then changed in place through the reference; a batch takes its own
// copy when it is sent.
BeaconCommons& Commons() {
    static BeaconCommons commons = BeaconFactory::MakeCommons();
    return commons;
}

void Activate(int flushIntervalMs) {
    if (Host().empty()) return;
    // The interval and the flag must be set before StartSending, whose first flush and timer read
    // them. Call this once, as another call would start a second timer loop.
    intervalMs = flushIntervalMs;
    isActivated = true;
    StartSending().Forget();
}

bool IsActivated() {
    return isActivated;
}

void TrackBeacon(std::string level, std::string evt, Json data, std::string moduleName, bool urgent,
                 std::optional<MetaLevel> metaLevel) {
    // The closure owns all its arguments, because it may run after the caller has gone on. The
    // beacon's time and record number are those of that later moment.
    AsyncUtils::SwitchToMainThread(
        [=, data = std::move(data)] { Enqueue(level, evt, data, moduleName, urgent, metaLevel); });
}

Task<> Flush() {
    lastFlushRequestMs = TimeUtils::UnixTimeMs();
    // 250 waiting beacons need three flushes, as each sends at most 100.
    if (!isActivated || queue.Count() == 0) co_return;

    co_await flushGate.WaitAsync();
    const UndoableAction release([] { flushGate.Release(); });
    // The count is read again because the queue may have changed during the wait.
    if (queue.Count() > 0 && IsOnline()) co_await SendBatch();
}

std::vector<BeaconIndividuals> QueuedBeacons() {
    return CopiesOf(queue.PeekRange(queue.Count()));
}

}  // namespace BeaconSender
