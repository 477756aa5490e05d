/*
 * Runs the beacon pipeline end to end: beacons raised through `VantrelAnalytics` or `V` go out as
 * HTTP requests to a loopback server, and the tests read back what arrived. The fixture starts the
 * engine and points `events_host` at the server, after which a test starts the services and
 * advances the frames by hand. Two channels are told apart by method: batches come as POST with a
 * JSON body, debug beacons as GET with the record in the address. Beacons that are not yet
 * delivered are read from `BeaconSender::QueuedBeacons()`.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/edition/v.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/launch_settings.h"
#include "services/analytics/beacon_sender.h"
#include "services/analytics/vantrel_analytics.h"
#include "services_test.h"

using namespace testing;

namespace {

class BeaconTest : public ServicesTest {
protected:
    BeaconTest() {
        StartEngine();
        server.Answer("/p1", {});
        LaunchSettings::Set("events_host", server.Url());
    }

    /// Starts, and lets the start-up's own beacons leave.
    void StartAndSettle(const Json& config = Json::object()) {
        StartServices(config);
        RunFrames(20);
        // A fatal assertion returns from this helper only; the test that called it goes on, with
        // the failure recorded.
        ASSERT_THAT(BeaconSender::QueuedBeacons(), IsEmpty());
    }

    // Keeps the order of `server.Requests()`, so `back()` is the batch that arrived last. With no
    // POST so far the result is empty, and `back()` on it would be undefined.
    std::vector<Json> Batches() const {
        std::vector<Json> batches;
        for (const auto& request : server.Requests()) {
            if (request.method == "POST") batches.push_back(Json::parse(request.body));
        }
        return batches;
    }

    /// Every beacon of that name that reached the server, retries included.
    std::vector<Json> Received(const std::string& event) const {
        std::vector<Json> beacons;
        for (const Json& batch : Batches()) {
            for (const Json& beacon : batch["beacons"]) {
                if (beacon["event"] == event) beacons.push_back(beacon);
            }
        }
        return beacons;
    }

    // Looks for the name between encoded quotes, so `early` does not match inside a longer name.
    // The name is inserted as given, which suits only names that URL encoding leaves unchanged.
    long DebugBeacons(const std::string& event) const {
        return std::ranges::count_if(server.Requests(), [&](const auto& request) {
            return request.method == "GET" && request.target.find("%22" + event + "%22") != std::string::npos;
        });
    }
};

TEST_F(BeaconTest, ABatchHasTheWireFormat) {
    StartAndSettle();
    VantrelAnalytics::Warn("probe", {{"b", "x (at <00000000000000000000000000000000>:0)"}, {"a", nullptr}});
    RunFrames(5);

    EXPECT_EQ(DebugBeacons("app.sanity"), 1);
    EXPECT_EQ(server.Requests().back().headers.at("Content-Type"), "application/json");
    const Json batch = Batches().back();
    // The matchers compare position by position, so the order of the fields is part of the format:
    // a moved, added or missing key fails here.
    EXPECT_THAT(KeysOf(batch), ElementsAre("beacons", "common", "client_sending_time_ms"));
    EXPECT_THAT(
        KeysOf(batch["common"]),
        ElementsAreArray({"system", "component", "hostname", "env", "ver", "os_name", "os_major", "ua_name",
                          "device_type", "country", "owner_company", "timezone_offset_min", "install_id",
                          "install_ver", "run_id", "run_num", "experiments", "config_ver"}));
    EXPECT_EQ(batch["common"]["country"], "XX");
    EXPECT_TRUE(batch["common"]["experiments"].is_object());

    const Json beacon = batch["beacons"].at(0);
    EXPECT_THAT(KeysOf(beacon),
                ElementsAreArray({"level", "module", "event", "data", "fps_data", "meta", "local_time",
                                  "local_date", "record_num", "time_ms", "record_age_ms", "session_num",
                                  "session_ms", "run_ms", "transmit_num", "failed_transmits", "game_ms",
                                  "game_screen_ms", "session_screen_ms"}));
    EXPECT_EQ(beacon["level"], "warn");
    EXPECT_EQ(beacon["module"], "default");
    // `data` travels as JSON text inside the beacon, whereas `meta` is a nested object and needs
    // `dump()`. The ` (at <...>:0)` tail of `b` is gone, the null of `a` is kept, and `b` stays
    // ahead of `a` as it was passed.
    EXPECT_EQ(beacon["data"], R"({"b":"x","a":null})");
    EXPECT_EQ(beacon["meta"].dump(), R"({"level_num":0,"play_num":0})");
    EXPECT_EQ(Received("app.open").at(0)["data"], "{}");
}

TEST_F(BeaconTest, TheDebugBeaconIsOneRecordOfTextsInTheAddress) {
    StartAndSettle();
    // The name covers three cases of the encoding: the space becomes `+`, the slash `%2f`, and the
    // accented letter its two UTF-8 bytes `%c3%a9`, in lower-case hex.
    V::SendDebugBeacon("a b/\u00e9", "warn");
    // Read before a frame runs, because `time_ms` has to match it to the millisecond.
    const int64_t sentMs = Time::WallClockMs();
    RunFrames(2);

    using StringExtensions::EscapeUrl;
    const OSUtils::OsData os = OSUtils::GetOsData();
    // A list of pairs and not a map, since the order counts and `module` occurs twice.
    const std::pair<const char*, std::string> members[] = {
        {"env", "debug"},
        {"module", "default"},
        {"level", "warn"},
        {"event", "a+b%2f%c3%a9"},
        {"system", "quillomar"},
        {"component", "game"},
        {"module", "default"},
        {"ua_name", OSUtils::RuntimePlatformName()},
        {"ver", Device::kAppVersion},
        {"hostname", EscapeUrl(AppInfo::hostname)},
        {"os_name", EscapeUrl(os.name)},
        {"os_major", EscapeUrl(os.majorVersion)},
        {"run_id", EscapeUrl(AppInfo::run_id())},
        {"time_ms", std::to_string(sentMs)},
    };
    std::string record;
    for (const auto& [name, value] : members) {
        // Gives `%22name%22%3a%22value%22`, joined by `%2c`. Every value is quoted, so even
        // `time_ms` is sent as a text.
        record += fmt::format("{}%22{}%22%3a%22{}%22", record.empty() ? "" : "%2c", name, value);
    }
    EXPECT_EQ(server.Requests().back().method, "GET");
    EXPECT_EQ(server.Requests().back().target, "/p1?__req=%7b" + record + "%7d");
}

TEST_F(BeaconTest, ABatchKeepsTheCommonsOfTheMomentItWasBuilt) {
    StartAndSettle();
    VantrelAnalytics::Info("probe");
    // Changed after the beacon was raised but before a frame runs. The batch still says `XX`, so
    // it holds a copy of the commons and does not read them when the request leaves.
    BeaconSender::Commons().country = "FR";
    RunFrames(5);
    EXPECT_EQ(Batches().back()["common"]["country"], "XX");
}

TEST_F(BeaconTest, FailedBatchesAreSentAgainInOrder) {
    using Fault = LoopbackServer::Fault;
    StartAndSettle({{"beacon_timeout_ms", 1000}});
    int number = 0;
    // Each round adds one beacon, and those that failed before travel with it. Beacon 0 therefore
    // goes out four times and fails three times, beacon 3 goes out once and never fails, which
    // gives `3 - n` failures for beacon `n`.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{.status = 500}, {.fault = Fault::Hang}, {.fault = Fault::Drop}, {}}) {
        // `reply` is captured by value because the handler outlives the loop's temporary list.
        // Only POST gets the fault, so the debug beacons sent about the failures are answered
        // normally.
        server.Handle("/p1", [reply](const auto& request) {
            return request.method == "POST" ? reply : LoopbackServer::Reply{};
        });
        VantrelAnalytics::Info("probe", {{"n", number++}});
        RunFrames(6);
    }

    const Json beacons = Batches().back()["beacons"];
    ASSERT_EQ(beacons.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(beacons[n]["data"], (Json{{"n", n}}.dump()));
        EXPECT_EQ(beacons[n]["failed_transmits"], 3 - n);
    }
    // `Received("probe")[0]` is the first copy of beacon 0; the copy in the last batch is three
    // transmissions later.
    EXPECT_EQ(beacons[0]["transmit_num"], Received("probe")[0]["transmit_num"].get<int>() + 3);
    EXPECT_EQ(DebugBeacons("beacon_send_failed"), 3);
    EXPECT_THAT(BeaconSender::QueuedBeacons(), IsEmpty());
}

TEST_F(BeaconTest, ABatchWhoseConnectionVanishesLeavesOnceAndIsSentAgainLikeAFailure) {
    StartAndSettle();
    // The shared pointer keeps the flag alive for as long as the server holds the handler.
    // `exchange` returns false just once, so one POST is dropped even if calls overlap, and a GET
    // is ruled out before it could use the flag up.
    const auto dropped = std::make_shared<std::atomic<bool>>(false);
    server.Handle("/p1", [dropped](const auto& request) {
        const bool drop = request.method == "POST" && !dropped->exchange(true);
        return drop ? LoopbackServer::Reply{.fault = LoopbackServer::Fault::Vanish} : LoopbackServer::Reply{};
    });
    VantrelAnalytics::Info("probe");
    RunFrames(6);
    // A single copy at the server shows that the lost request was not silently repeated. The
    // beacon waits in the queue, with the failure counted, until the next flush.
    ASSERT_THAT(Received("probe"), SizeIs(1));
    ASSERT_THAT(BeaconSender::QueuedBeacons(), SizeIs(1));
    EXPECT_EQ(BeaconSender::QueuedBeacons()[0].failed_transmits, 1);
    EXPECT_EQ(DebugBeacons("beacon_send_failed"), 1);

    BeaconSender::Flush().Forget();
    RunFrames(6);
    const auto sent = Received("probe");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[1]["failed_transmits"], 1);
    EXPECT_GT(sent[1]["transmit_num"], sent[0]["transmit_num"]);
    EXPECT_THAT(BeaconSender::QueuedBeacons(), IsEmpty());
}

TEST_F(BeaconTest, OfflineTheQueueFillsToItsCapAndThenDrainsAHundredAtATime) {
    StartAndSettle();
    LaunchSettings::Set("offline", true);
    for (int n = 0; n < 1005; ++n) VantrelAnalytics::Info("probe", {{"n", n}});
    const auto queued = BeaconSender::QueuedBeacons();
    // Of the 1005 beacons the first 1001 remain, `n` from 0 to 1000: a full queue turns newcomers
    // away and keeps its oldest.
    ASSERT_EQ(queued.size(), 1001u);
    EXPECT_EQ(queued.back().data, R"({"n":1000})");

    LaunchSettings::Set("offline", false);
    BeaconSender::Flush().Forget();
    // Each flush takes the next hundred without waiting for the other: 0 to 99, then 100 to 199.
    // That leaves 1001 - 200 = 801 and makes 100 the first of the last batch.
    BeaconSender::Flush().Forget();
    RunFrames(10);
    EXPECT_EQ(BeaconSender::QueuedBeacons().size(), 801u);
    EXPECT_EQ(Batches().back()["beacons"][0]["data"], R"({"n":100})");
}

TEST_F(BeaconTest, TheTimerFiresOnlyAfterAQuietIntervalOfGameTime) {
    StartAndSettle({{"beacon_flush_interval_ms", 2000}});
    RunSeconds(1);
    VantrelAnalytics::Info("urgent");
    RunFrames(5);
    VantrelAnalytics::Info("patient", {}, /*urgent=*/false);
    // More than 2 s have passed since the start, but only about 1.7 s since the urgent beacon
    // left, and it is the latter that counts.
    RunSeconds(1.7);
    EXPECT_THAT(Received("patient"), IsEmpty());

    // At scale 0 no game time passes, so three more seconds do not bring the timer closer.
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_THAT(Received("patient"), IsEmpty());
    Time::SetScale(1);
    // An hour back on the wall clock must not delay the timer. The half second that follows brings
    // game time to about 2.2 s, past the interval.
    Time::ShiftWallClock(-3600);
    RunSeconds(0.5);
    EXPECT_THAT(Received("patient"), SizeIs(1));
}

TEST_F(BeaconTest, EarlyErrorsAlsoLeaveAtOnceAndDisabledNamesNever) {
    // The list is split at commas, with spaces trimmed and the empty entry skipped, which leaves
    // `one` and `two`.
    StartServices({{"disabled_beacons", " one ,, two"}});
    VantrelAnalytics::Error("early");
    RunFrames(20);
    // Raised on another thread, which has ended before the frames run. The error arrives in a
    // batch like `early`, but without a debug beacon.
    std::jthread([] { VantrelAnalytics::Error("late"); }).join();
    VantrelAnalytics::Info("one");
    VantrelAnalytics::Info("two");
    RunFrames(10);

    EXPECT_EQ(DebugBeacons("early"), 1);
    EXPECT_EQ(DebugBeacons("late"), 0);
    EXPECT_THAT(Received("early"), SizeIs(1));
    EXPECT_THAT(Received("late"), SizeIs(1));
    EXPECT_THAT(Received("one"), IsEmpty());
    EXPECT_THAT(Received("two"), IsEmpty());
}

TEST_F(BeaconTest, TheCloseEventLeavesAlsoBehindABatchInFlight) {
    StartAndSettle();
    // No frame runs between this and `Quit`, so the batch with `app.lose_focus` is still under way
    // when the closing begins.
    Engine::SetFocused(false);
    Quit();
    EXPECT_THAT(Received("app.lose_focus"), SizeIs(1));
    EXPECT_THAT(Received("app.close"), SizeIs(1));
}

TEST_F(BeaconTest, AHangingServerDoesNotHoldTheExit) {
    StartAndSettle({{"beacon_timeout_ms", 30000}});
    // Set only now, because `StartAndSettle` needs its own beacons answered. From here on no batch
    // gets a reply.
    server.Answer("/p1", {.fault = LoopbackServer::Fault::Hang});
    VantrelAnalytics::Info("probe");
    V::Quit("test");
    // Unlike `RunFrames`, these frames do not wait for the network.
    for (int frame = 0; frame < 60 && !Engine::IsQuitting(); ++frame) Engine::RunFrame();
    EXPECT_TRUE(Engine::IsQuitting());

    Quit();
    const auto unsent = BeaconSender::QueuedBeacons();
    // A beacon stays queued until its delivery is confirmed. A `transmit_num` other than 0 shows
    // that it was sent, and `failed_transmits` at 0 that nobody waited for the 30 s to run out.
    ASSERT_THAT(unsent, Not(IsEmpty()));
    EXPECT_EQ(unsent.front().event, "probe");
    EXPECT_NE(unsent.front().transmit_num, 0);
    EXPECT_EQ(unsent.front().failed_transmits, 0) << "The exit waited for the time-out";
}

// Uses the plain fixture, so `events_host` is not set. The check for pending requests comes before
// the frame, so that one which ends within the frame cannot go unnoticed.
TEST_F(ServicesTest, WithoutHostsNothingIsSentAndNothingFails) {
    StartServices();
    for (int frame = 0; frame < 10; ++frame) {
        VantrelAnalytics::Info("probe");
        EXPECT_FALSE(Http::HasPending());
        RunFrames();
    }
    EXPECT_FALSE(BeaconSender::IsActivated());
    EXPECT_EQ(LoggingService::ErrorCount(), 0);
}

}  // namespace
