/*
 * Runs the engine against a loopback server and checks how a remote document and the bandit's
 * numbers change a configuration already in use. Launch returns with local values in place; the
 * download ends during Settle, where a newer document refills the same Config object and is
 * cached. Failures are told apart by the names of their events and leave the local values
 * standing. Server answers and AppInfo switches have to be set before the launch that uses them.
 */
#include "config_test.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/state/infra_state.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The path contains the edition, the platform and the country, the latter being UNKN as in the
// query of the config request.
constexpr const char* kBanditPath = "/mabs/general/quillomar/android/UNKN/values.json";

class RemoteConfigTest : public ConfigTest {
protected:
    RemoteConfigTest() { AppInfo::LoadRemoteConfig = true; }

    void ServeConfig(const char* document) { server.Answer("/config.json", {.body = document}); }

    const Config& LaunchWithBandit() {
        AppInfo::LoadConfigMab = true;
        ServeConfig(R"({"_version": "0.1"})");
        // Locally only 1 has any weight, so a different result must come from the bandit.
        const Config& config =
            Launch(Json::parse(R"({"config_mab": true, "lives_initial": [[1, 1], [2, 0], [3, 0]]})"));
        Settle();
        return config;
    }
};

TEST_F(RemoteConfigTest, ANewerDocumentRefillsTheSameObjectAndServesTheNextStart) {
    ServeConfig(R"({"_version": "2.0", "lives_initial": 8, "chests_initial": 4})");
    const Config& config = Launch({{"lives_initial", 5}});
    const Config* announced = nullptr;
    engine->OnConfigLoaded.Subscribe(*this, [&announced](Config* loaded) { announced = loaded; });
    // The override has to survive the refill: the remote document says 4, yet the field ends up as
    // 6.
    engine->StartOverridingConfigValuesFromStrings({{"chests_initial", "6"}});
    // This task waits for the outcome of the download, while the object is already usable with the
    // local 5.
    const auto loaded = engine->WaitForConfigData();
    EXPECT_EQ(config.lives_initial, 5);
    EXPECT_FALSE(loaded.IsDone());

    Settle();
    EXPECT_EQ(announced, &config);
    EXPECT_EQ(config.lives_initial, 8);
    EXPECT_EQ(config.chests_initial, 6);
    EXPECT_EQ(loaded.Result()->origin, ConfigOrigin::Remote);
    EXPECT_EQ(server.Requests().at(0).target, "/config.json?hostname=" + AppInfo::hostname +
                                                  "&system=quillomar&country=UNKN&env=dev&app_version=1.0");

    // With the download switched off, the 8 can only come from the cache written by the launch
    // before.
    AppInfo::LoadRemoteConfig = false;
    EXPECT_EQ(Launch().lives_initial, 8);
}

TEST_F(RemoteConfigTest, AFailingHostLeavesAWorkingConfigurationAndNoCache) {
    // A 403 has its own event. Other failures to get or parse a reply are remote_error, and valid
    // JSON that gives no usable configuration is remote_unexpected_error. The 100000 open brackets
    // have to end as a parse error without exhausting the stack.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{.status = 403}, "config.remote_missing"},
        {{.status = 404}, "config.remote_error"},
        {{.status = 500}, "config.remote_error"},
        {{.fault = LoopbackServer::Fault::Hang}, "config.remote_error"},
        {{.body = "<html>\xff"}, "config.remote_error"},
        {{.body = std::string(100000, '[')}, "config.remote_error"},
        {{.body = R"({"lives_initial": 8})"}, "config.remote_unexpected_error"},
        {{.body = R"({"_version": "2.0", "lives_initial": "many"})"}, "config.remote_unexpected_error"},
    };
    for (const auto& [reply, event] : cases) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body.substr(0, 40));
        server.Answer("/config.json", reply);
        // Several cases share an event name and events add up over the loop, so only the increase
        // is checked.
        const size_t before = Events(event).size();
        const Config& config = Launch({{"lives_initial", 5}});
        Settle();
        EXPECT_THAT(Events(event), SizeIs(before + 1));
        EXPECT_EQ(engine->WaitForConfig().Result(), &config);
        EXPECT_EQ(config.lives_initial, 5);
        EXPECT_TRUE(DataFile("CachedConfigSettings").is_null());
    }
}

TEST_F(RemoteConfigTest, TheSameVersionWithOtherContentChangesNothingAndIsReported) {
    ServeConfig(R"({"_version": "3.0", "lives_initial": 8})");
    const Config& config = Launch({{"_version", "3.0"}, {"lives_initial", 5}});
    Settle();
    EXPECT_EQ(config.lives_initial, 5);
    EXPECT_THAT(Events("config.remote_local_content_conflict"), SizeIs(1));
    // The downloaded document is stored although it was not applied.
    EXPECT_EQ(DataFile("CachedConfigSettings")["version"], "3.0");
}

TEST_F(RemoteConfigTest, TheBanditDecidesOncePerInstallAmongTheSupportedValues) {
    server.Answer(kBanditPath, {.body = R"({"segment_experiments": {"lives_initial": {
        "1": {"alpha": 0, "beta": 100000}, "2": {"alpha": 0, "beta": 100000}, "5": {"alpha": 100000, "beta": 0}}}})"});
    // 1 and 2 have only beta counts and lose. 5 has the best numbers but is not a candidate, which
    // leaves 3, for which the server has no numbers.
    EXPECT_EQ(LaunchWithBandit().lives_initial, 3);
    EXPECT_THAT(Events("mab.fetched"), SizeIs(1));

    EXPECT_EQ(LaunchWithBandit().lives_initial, 3);
    EXPECT_EQ(std::ranges::count(server.Requests(), kBanditPath, &LoopbackServer::Request::path), 1);
}

TEST_F(RemoteConfigTest, MissingOrAbsurdBanditValuesAreAskedForAgain) {
    server.Answer(kBanditPath, {.status = 403});
    EXPECT_EQ(LaunchWithBandit().lives_initial, 1);
    EXPECT_THAT(Events("mab.remote_missing"), SizeIs(1));

    server.Answer(kBanditPath,
                  {.body = R"({"segment_experiments": {"lives_initial": {"2": {"alpha": -5}}}})"});
    // The new event below appears only if the failed first attempt was not remembered as a
    // decision. A negative alpha is refused, and the local pick 1 stays.
    EXPECT_EQ(LaunchWithBandit().lives_initial, 1);
    EXPECT_THAT(Events("mab.remote_error"), SizeIs(1));
    EXPECT_THAT(Events("config.remote_unexpected_error"), IsEmpty());
}

TEST_F(RemoteConfigTest, TheCountryCannotChangeTheBanditAddress) {
    // The slash and the question mark must arrive escaped, so that the country remains a single
    // segment of the path.
    InfraState::Instance().CountryCode.SetValue("../x?");
    LaunchWithBandit();
    EXPECT_THAT(server.Requests(),
                testing::Contains(testing::Field(&LoopbackServer::Request::target,
                                                 HasSubstr("/android/..%2Fx%3F/values.json"))));
}

}  // namespace
