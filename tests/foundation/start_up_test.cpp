/*
 * Runs the whole start of the app and checks what it leaves behind in marks, logs, events,
 * beacons, preferences and state. The engine starts in the fixture, but each test calls StartGame
 * itself, directly or through StartWithCountryAnswer, because launch settings, preferences and
 * early listeners have to be in place before it. Where the network matters, a loopback server
 * plays both the country lookup and the event host. Work that finishes later is waited for by
 * running frames or seconds.
 */
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "foundation/bootstrap/android_interop.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/bootstrap/keepalive_service.h"
#include "foundation/bootstrap/tessikit_infra_service_manager.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/memory_track_service.h"
#include "foundation/edition/edition_table.h"
#include "foundation/edition/v.h"
#include "foundation/foundation_test.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/storage/storage_utils.h"
#include "platform/files.h"
#include "platform/launch_settings.h"
#include "platform/preferences.h"
#include "services/privacy/privacy_system.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class StartUpTest : public AppTest {
protected:
    StartUpTest() {
        options.openUrl = "quillomar://open";
        StartEngine();
    }

    // One server plays both hosts: "/" answers the country lookup and "/p1" takes the beacons. The
    // answers and host settings come before StartGame, so the first request already finds them.
    void StartWithCountryAnswer(const std::string& body) {
        server.Answer("/", {.body = body});
        server.Answer("/p1", {});
        LaunchSettings::Set("country_host", server.Url());
        LaunchSettings::Set("events_host", server.Url());
        StartGame();
    }

    LoopbackServer server;
};

std::vector<std::string> NamesOf(const TessikitInfraServiceManager::Services& services) {
    std::vector<std::string> names;
    // typeid of the dereferenced pointer gives the derived class, since ServiceBase has virtual
    // methods. The names keep the order of the list, which the callers compare.
    for (const ServiceBase* service : services) names.push_back(SimpleTypeName(typeid(*service)));
    return names;
}

TEST_F(StartUpTest, FirstRunRecordsTheInstall) {
    EXPECT_EQ(V::TryConf(), nullptr);
    StartGame();
    RunFrames(5);

    // ElementsAre checks the order as well as the names, so a step that is added, dropped or moved
    // has to be changed here too.
    EXPECT_THAT(DebugX::Marks(), ElementsAre("MainThreadId", "AppInfo.Init", "State.Created",
                                             "Config.LocalReady", "VBase.EssentialInit"));
    EXPECT_EQ(TimesLogged("Dependency '"), 0);
    EXPECT_EQ(TimesLogged("EXPERIMENTS: "), 1);
    // The run number counts from 0, while the stored `runs_seen` counts the runs begun and so is 1
    // after this one.
    EXPECT_EQ(InfraStateLogic::CurrentRunNumber(), 0);
    EXPECT_EQ(AppInfo::env, "dev");
    EXPECT_FALSE(AppInfo::LoadRemoteConfig || AppInfo::LoadConfigMab);
    EXPECT_EQ(V::NonDeferredDeepLinkUrl, "quillomar://open");
    EXPECT_THAT(EventsNamed("app."), IsSupersetOf({"app.first_open", "app.open", "app.session_start"}));
    EXPECT_EQ(BeaconSender::QueuedBeacons().front().record_num, 0);

    // The file is read after the quit, so it shows what the next run would find.
    Quit();
    const Json prefs = Json::parse(*Files::Read(options.dataDir / "prefs.json"));
    EXPECT_EQ(prefs.at("runs_seen"), 1);
    EXPECT_EQ(prefs.at("last_session_num"), 1);
    EXPECT_EQ(prefs.at("game.earliest_version"), "1.0");
    EXPECT_EQ(prefs.at("vantrel_long_first_run_unix_time_ms"), std::to_string(TimeUtils::StartUnixTimeMs()));
    EXPECT_EQ(prefs.at("hostname"), AppInfo::hostname);
}

TEST_F(StartUpTest, AFailureInTheEarliestStepIsLoggedAndTheStartGoesOn) {
    // Subscribed before StartGame so that the listener throws in the middle of the first step.
    // That step's last two marks are then missing, and whatever depends on them logs so and
    // carries on.
    V::OnRemoteConfigBaseReady.Subscribe(*this, [] { throw std::runtime_error("broken listener"); });
    StartWithCountryAnswer(R"({"cc":"US"})");
    RunFrames(5);

    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("broken listener"));
    EXPECT_THAT(DebugX::Marks(), ElementsAre("MainThreadId", "AppInfo.Init", "State.Created"));
    EXPECT_GT(TimesLogged("Dependency 'VBase.EssentialInit' is not set"), 0);
    EXPECT_TRUE(BeaconSender::IsActivated()) << "the bootstrap's wake stopped short";
    EXPECT_EQ(BeaconSender::Commons().country, "US");
}

TEST_F(StartUpTest, LaterRunKeepsTheInstallsIdentity) {
    // These preferences make the run look like the second one of an older install. Its host name,
    // first version and first run time must be kept and not replaced by this run's.
    Preferences::SetInt("runs_seen", 1);
    Preferences::SetString("hostname", "old-host");
    Preferences::SetString("game.earliest_version", "0.5");
    Preferences::SetString("vantrel_long_first_run_unix_time_ms", "1234");
    LaunchSettings::Set("installer", "some.store");
    StartGame();

    EXPECT_EQ(Preferences::GetInt("runs_seen"), 2);
    EXPECT_THAT(EventsNamed("app.first_open"), testing::IsEmpty());
    EXPECT_TRUE(AppInfo::IsProduction());
    EXPECT_THAT(AppInfo::run_id(), testing::EndsWith("__old-host"));
    // The install id is the stored time of the first run, as text.
    EXPECT_EQ(BeaconSender::Commons().install_id, "1234");
    EXPECT_EQ(BeaconSender::Commons().install_ver, "0.5");
    EXPECT_TRUE(AppInfo::InstallVersionIsAtLeast("0.5"));
    EXPECT_FALSE(AppInfo::InstallVersionIsAtLeast("0.6"));
    EXPECT_FALSE(AppInfo::InstallVersionIsAtLeast("0.1.2"));
}

TEST_F(StartUpTest, EditionsDifferInKeysAndHostNames) {
    // The setting reaches the app key only under an edition that takes it: brentavo leaves the key
    // empty, feldrune uses it.
    LaunchSettings::Set("mediation_app_key", "0123abcd");
    ApplyEditionTable("unknown");
    EXPECT_EQ(AppInfo::android_store_link(), std::nullopt);
    ApplyEditionTable("brentavo");
    EXPECT_EQ(AppInfo::mediation_appKey_android, "");
    ApplyEditionTable("feldrune");
    EXPECT_EQ(AppInfo::mediation_appKey_android, "0123abcd");

    // The running version is 1.0 as well, so the limit is inclusive: from that version on the host
    // name is a GUID of 8, three times 4, and 12 hex digits.
    AppInfo::first_app_ver_with_guid_as_hostname = "1.0";
    EXPECT_THAT(AppInfo::GetOrInitPersistedHostnameSafe(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

TEST_F(StartUpTest, FreshInstallWaitsForItsCountryBeforeSending) {
    StartWithCountryAnswer(R"({"cc":"US"})");
    // StartGame does not wait for the lookup. The sender stays inactive until the answer has been
    // handled, so that its beacons can carry the country.
    EXPECT_FALSE(BeaconSender::IsActivated());
    ASSERT_TRUE(RunUntil(BeaconSender::IsActivated));
    EXPECT_EQ(V::InfraState().CountryCode.Value(), "US");
    EXPECT_EQ(BeaconSender::Commons().country, "US");
    EXPECT_TRUE(BeaconSender::Commons().config_ver);
}

TEST_F(StartUpTest, FailedLookupIsNotStored) {
    StartWithCountryAnswer("not json");
    ASSERT_TRUE(RunUntil(BeaconSender::IsActivated));
    // The sender still activates, with "XX" as the country, but the property stays unset, so a
    // failed lookup is not taken for a known country.
    EXPECT_FALSE(V::InfraState().CountryCode.ValueSet());
    EXPECT_EQ(BeaconSender::Commons().country, "XX");
}

TEST_F(StartUpTest, StoredCountrySurvivesAnAnswerWithoutOne) {
    Preferences::SetString("game.country_code", "FR");
    StartWithCountryAnswer("{}");
    // With a stored country the sender is active straight after the start, without waiting for the
    // answer. The answer has no "cc" and must not clear what is stored.
    EXPECT_TRUE(BeaconSender::IsActivated());
    RunFrames(5);
    EXPECT_EQ(V::InfraState().CountryCode.Value(), "FR");
    EXPECT_EQ(BeaconSender::Commons().country, "FR");
}

TEST_F(StartUpTest, DebugBeaconIsOneEscapedRecord) {
    StartWithCountryAnswer("{}");
    V::SendDebugBeacon("a b&\"c", "error");
    RunFrames(2);
    std::vector<std::string> targets;
    for (const auto& request : server.Requests()) targets.push_back(request.target);
    // The target is compared as text because the record names "module" twice, and parsing it as
    // JSON would lose both the repetition and the order.
    EXPECT_THAT(
        targets,
        testing::Contains(testing::StartsWith(
            "/p1?__req=%7b%22env%22%3a%22debug%22%2c%22module%22%3a%22default%22%2c%22level%22%3a%22info%22"
            "%2c%22event%22%3a%22app.sanity%22%2c%22system%22%3a%22quillomar%22"
            "%2c%22component%22%3a%22game%22%2c%22module%22%3a%22default%22%2c%22ua_name%22")));
    // The text is escaped twice, first for JSON and then for the URL: the quote becomes \" and
    // then %5c%22, the ampersand %26 and the space a plus sign.
    EXPECT_THAT(targets, testing::Contains(HasSubstr("%22event%22%3a%22a+b%26%5c%22c%22")));
}

TEST_F(StartUpTest, QuitGoesThroughWhenTheFlushFails) {
    StartWithCountryAnswer(R"({"cc":"US"})");
    RunFrames(5);
    // The fault is set only now, so the beacons of the start were answered normally and just the
    // flush at the end fails.
    server.Answer("/p1", {.fault = LoopbackServer::Fault::Drop});
    V::Quit("test");
    // Quit first tries to flush and returns before the engine quits. The failed flush may delay
    // the end, but not prevent it.
    EXPECT_FALSE(Engine::IsQuitting());
    RunSeconds(1);
    EXPECT_TRUE(Engine::IsQuitting());
    EXPECT_THAT(EventsNamed("app.close"), ElementsAre("app.close"));
}

TEST_F(StartUpTest, OnlyTheFirstTenEngineErrorsAreReported) {
    StartGame();
    DebugX::LogError("own", false, true);
    Log::Warning("careful");
    // Two more than the limit of ten. The warning logged before them uses up none of the ten.
    for (int i = 0; i < 12; ++i) Log::Error("broken");

    EXPECT_EQ(EventsNamed("Corevo error").size(), 10u);
    EXPECT_EQ(TimesLogged("Stopped logging error log records after the 10'th..."), 2);
    EXPECT_EQ(TimesLogged("Corevo warning: "), 1);
}

TEST_F(StartUpTest, PersonalDataWaitsForConsent) {
    LaunchSettings::Set("telephony_country", "DE");
    LaunchSettings::Set("advertising_id", "ABC-1");
    LaunchSettings::Set("developer_advertising_id", "abc-1");
    StartGame({{"privacy_system", true}});
    RunFrames(5);
    // Both ids are available from the start, yet several frames pass without the advertising id
    // being stored, because the privacy system is on and nothing has been accepted.
    EXPECT_FALSE(V::InfraState().AdvertisingId.ValueSet());

    PrivacySystem::instance().MarkUserAccepted();
    RunFrames(2);
    // The id is stored in lower case, "ABC-1" as "abc-1". It then equals the developer's id, which
    // turns ForceDev on.
    EXPECT_EQ(V::InfraState().AdvertisingId.Value(), "abc-1");
    EXPECT_TRUE(V::InfraState().ForceDev.Value());
}

TEST_F(StartUpTest, HostRunsItsServicesInOrderPastAFailingOne) {
    StartGame({{"touch_flush_interval_ms", 0}});
    const auto& host = TessikitInfraServiceManager::instance();
    EXPECT_THAT(NamesOf(host.PlainServices()), ElementsAre("LoggingService", "FPSService", "SessionService",
                                                           "GameCentralService", "AdminService"));
    EXPECT_THAT(NamesOf(host.ServicesWithPII()), ElementsAre("KochavaService", "BranchService",
                                                             "FacebookService", "ExternalAnalyticsService"));

    struct FaultyService : ServiceBase {
        void Update() override { throw std::runtime_error("broken"); }
    } faulty;
    MemoryTrackService::Instance().Awake();
    // The failing service comes first, so the events of the other two prove that the run goes on
    // after an exception.
    const TessikitInfraServiceManager::Services services = {&faulty, &MemoryTrackService::Instance(),
                                                            &KeepaliveService::Instance()};
    // The jump makes the memory and keepalive reports due. The clock is not moved again between
    // the two passes, so each reports once, while the faulty service fails in both.
    Time::ShiftWallClock(61);
    for (int frame = 0; frame < 2; ++frame)
        TessikitInfraServiceManager::Run(services, &ServiceBase::Update, "Update");
    EXPECT_THAT(EventsNamed("vantrel_service.faultyservice.Update.fail"), testing::SizeIs(2));
    EXPECT_THAT(EventsNamed("memory.stats"), testing::SizeIs(1));
    EXPECT_THAT(EventsNamed("app.keepalive"), testing::SizeIs(1));
}

TEST_F(StartUpTest, InstallReferrerIsStoredAndReported) {
    StartGame();
    Scene::Find("AndroidInterop")->Get<AndroidInterop>().OnInstallReceived("source=friend");
    EXPECT_EQ(Preferences::GetString("game.install_referrer"), "source=friend");
    EXPECT_THAT(EventsNamed("install_referrer"), testing::SizeIs(1));
}

TEST_F(StartUpTest, ForcedQualityOverrulesTheConfiguredOne) {
    StartGame({{"gfx_quality", 2}});
    // The configured levels count from 1 and the engine's from 0: 2 gives level 1, and the forced
    // 3 gives level 2 as soon as it is set.
    EXPECT_EQ(Quality::Level(), 1);
    V::InfraState().ForceQualityLevel.SetValue(3);
    EXPECT_EQ(Quality::Level(), 2);
}

TEST_F(StartUpTest, ShiftAndSTakeOneScreenshot) {
    StartGame();
    const auto screenshots = [] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator(StorageUtils::DataPath()), [](const auto& file) {
                return file.path().filename().string().starts_with("corevo_screenshot_");
            });
    };
    // S without Shift must do nothing, so this part has to come before Shift is held down.
    Input::SendKey(Key::S, true);
    Input::SendKey(Key::S, false);
    RunFrames(3);
    EXPECT_EQ(screenshots(), 0);
    Input::SendKey(Key::LShift, true);
    Input::SendKey(Key::S, true);
    // Both keys stay down for ten frames, and holding them must give one screenshot and not one
    // per frame.
    RunFrames(10);
    EXPECT_EQ(screenshots(), 1);
}

}  // namespace
