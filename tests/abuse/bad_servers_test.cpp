/*
 * Plays the game while five hosts all misbehave in one manner, then checks that the level could be
 * won, that the requests failed and that no bad data got in. The servers run on the test's own
 * thread and advance one step after each frame, so a frame that waited for an answer would hold up
 * the very server it waits for. The hosts must be set before the game starts.
 */
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "abuse/long_form.h"
#include "abuse/stepped_server.h"
#include "config/remote_config.h"
#include "driver/actions.h"
#include "engine/async/worker.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "platform/http.h"
#include "platform/launch_settings.h"
#include "scenarios/pieces.h"
#include "services/attribution/branch_service.h"
#include "support/app_test.h"

using namespace std::chrono_literals;
using Manner = SteppedServer::Manner;

namespace {

constexpr int kLevels = 6;

/// As many pieces as an answer can hold; in the short form, as many as it takes to do harm.
std::string Repeated(const std::function<std::string(int)>& piece) {
    // The loop overshoots by less than one piece, and the bodies add a few characters around the
    // text; in the long form both fit into the 100 bytes left free.
    const size_t size = IsLongForm() ? Http::kMaxAnswerBytes - 100 : 50'000;
    std::string text;
    for (int count = 0; text.size() < size; ++count) text += piece(count);
    return text;
}

std::string Repeated(const std::string& piece) {
    return Repeated([&piece](int) { return piece; });
}

// The body is a function, so a large text is built only when its own case is set up.
struct Misbehaviour {
    const char* name;
    Manner manner;
    std::string (*body)();
};

// Sheets sent here hold 12 levels against 6 in the game's own, so a sheet wrongly accepted shows
// in the number of levels. The numbered keys of HugeObject differ from each other, so a parser has
// to keep them all.
const Misbehaviour kMisbehaviours[] = {
    {"Hang", Manner::Hang, [] { return std::string(); }},
    {"Drip", Manner::Drip, [] { return Repeated("endless "); }},
    {"Reset", Manner::Reset, [] { return TrivialLevels(kLevels * 2); }},
    {"TooLarge", Manner::Pour,
     [] { return TrivialLevels(kLevels * 2) + std::string(Http::kMaxAnswerBytes, ','); }},
    {"HugeObject", Manner::Pour,
     [] { return "{" + Repeated([](int n) { return fmt::format("\"{}\":0,", n); }) + "\"cc\":\"FR\"}"; }},
    {"HugeText", Manner::Pour, [] { return "{\"cc\":\"" + Repeated("FRFRFRFR") + "\"}"; }},
    {"HugeSheet", Manner::Pour, [] { return Repeated("L\np\n"); }},
};

const Misbehaviour kLongOnly[] = {
    {"HugeArray", Manner::Pour, [] { return "[" + Repeated("{},") + "0]"; }},
    {"HugeNesting", Manner::Pour, [] { return Repeated("[[[[[[[["); }},
};

std::vector<Misbehaviour> Misbehaviours() {
    std::vector<Misbehaviour> all(std::begin(kMisbehaviours), std::end(kMisbehaviours));
    if (IsLongForm()) all.insert(all.end(), std::begin(kLongOnly), std::end(kLongOnly));
    return all;
}

/// The real game, with every host misbehaving in the same way.
class BadServers : public AppTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    // The game's own sheet is written first and the game started last, so that it finds both the 6
    // good levels and the addresses of the bad hosts.
    void SetUp() override {
        WriteResource("levels_main.csv", TrivialLevels(kLevels));
        StartEngine();
        const std::string body = GetParam().body();
        for (const char* host :
             {"config_host", "country_host", "deeplink_host", "events_host", "spreadsheet_host"})
            LaunchSettings::Set(host, servers.try_emplace(host, GetParam().manner, body).first->second.Url());
        StartGame({{"privacy_system", false},
                   {"ads_enabled", false},
                   {"tutorial", false},
                   {"remote_levels", true}});
    }

    /// Unlike the driver's frames, these do not stand still for a request.
    void RunFrame() {
        Worker::WaitUntilIdle();
        Engine::RunFrame();
        // One step per frame, after the frame has had its chance to send or read.
        for (auto& [host, server] : servers) server.Step();
    }

    void WinTheLevel() {
        for (int frame = 0; !CanvasQuery::Find("LevelWonCanvas"); ++frame) {
            ASSERT_LT(frame, 600) << "The level was not won";
            // The flag alternates, true in frame 0 and false in frame 1, so the key is sent afresh
            // every second frame rather than held.
            Input::SendKey(Key::Up, frame % 2 == 0);
            RunFrame();
        }
    }

    // Sleeps between frames so that limits measured in real time can pass. It runs no frame if the
    // condition already holds, and has no limit of its own.
    void RunInRealTimeUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            RunFrame();
            std::this_thread::sleep_for(10ms);
        }
    }

    std::map<std::string, SteppedServer> servers;
    /// The beacons point into it until the game has quit.
    std::optional<RemoteConfig<Config>> remote;
};

TEST_P(BadServers, HoldUpNoFrameAndSpoilNothing) {
    // No edition fetches its configuration, and nothing in the game shares a link yet.
    AppInfo::LoadRemoteConfig = AppInfo::LoadConfigMab = true;
    remote.emplace(RemoteConfigBase::ConfigCdnBaseUrl() + "config.json");
    const Task<std::string> link = BranchService::CreateDeepLink("play", "example.test", {}, "Play", {});

    // A failed assertion leaves only WinTheLevel, so this check is what stops the test itself.
    ASSERT_NO_FATAL_FAILURE(WinTheLevel());
    // Requests still open after the win show that the level was played without waiting for them.
    for (const auto& [host, server] : servers) EXPECT_GT(server.CallersLeftWaiting(), 0) << host;

    // Only the long form sits out the time limits of the requests, twice over.
    const auto end = std::chrono::steady_clock::now() + (IsLongForm() ? 25s : 0s);
    // In the short form the end is already reached, so this returns without a frame.
    RunInRealTimeUntil([end] { return std::chrono::steady_clock::now() >= end; });
    // With their servers gone, requests that would hang can end without sitting out their limits.
    // Pouring servers stay, since they must go on being stepped to deliver their answers.
    if (!IsLongForm() && GetParam().manner != Manner::Pour) servers.clear();
    RunInRealTimeUntil([&] { return link.IsDone() && remote->WaitForConfig().IsDone(); });
    servers.clear();

    EXPECT_ANY_THROW(link.Result());
    // The fetched configuration has to fall back on the built-in value.
    EXPECT_EQ(remote->GetConfig()->lives_max_value, V::Conf().lives_max_value);
    // HugeText sends a country code thousands of letters long; one of two letters, or none, is
    // acceptable.
    EXPECT_LE(V::State().Infra.CountryCode.Value().value_or("").size(), 2u);
    ASSERT_EQ(Game::Instance().NumLevels(), kLevels);
    // The game must still lead from the won level back to the lobby.
    RunSeconds(4);
    Actions::Click("CloseBtn");
    Actions::Until("LobbyCanvas");
}

// The names become part of the test names, as in BadServers.HoldUpNoFrameAndSpoilNothing/Hang, so
// they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, BadServers, testing::ValuesIn(Misbehaviours()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
