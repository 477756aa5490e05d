/*
 * Runs the start-up in two stages. The static EssentialInit functions prepare time, threads and
 * storage, then build the root state and the configuration engine, which this file owns for the
 * whole run. The component's Awake then starts the asynchronous part, which fills the common
 * beacon fields from configuration and country before it activates the beacon sender. Quit goes
 * the other way: it reports the close, gives the sender a moment to flush and ends the engine.
 */
#include "foundation/bootstrap/v_base.h"

#include <utility>

#include "config/geo_location_utils.h"
#include "config/remote_config_base.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/logging_service.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/helpers/object_extensions.h"
#include "foundation/helpers/screen_capture_helper.h"
#include "foundation/helpers/type_extensions.h"
#include "foundation/state/infra_state_logic.h"
#include "foundation/storage/storage_utils.h"
#include "foundation/time/time_utils.h"
#include "monetisation/iap_system.h"
#include "platform/platform.h"
#include "services/analytics/beacon_sender.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/privacy/privacy_system.h"

namespace {

// This pointer only owns the state; StateBase() finds it through GetRootState(). Both owners are
// file statics because the start-up fills them from static functions, without a component.
std::unique_ptr<StateBase> rootState;
std::shared_ptr<RemoteConfigBase> configEngine;

// Call it only from inside a catch block, since it describes the exception being handled.
void ReportCaughtFailure(const std::string& eventName) {
    VantrelAnalytics::Error(eventName, {{"err", VantrelAnalytics::Describe(std::current_exception())}});
}

std::string ConfigUrl() {
    // No separator is put between the base address and the system name. A system called abc on an
    // OS called win ends in abc/config.win.json.
    return RemoteConfigBase::ConfigCdnBaseUrl() + AppInfo::system_name + "/config." +
           RemoteConfigBase::GetConfigOSName() + ".json";
}

/// A flush waits for every earlier one, so a dead server would hold the exit for a time-out each. What is
/// still in flight after this short wait gets the platform's last second.
Task<> FlushAndQuit() {
    constexpr float kLongestWaitSec = 0.25f;
    // Unscaled time keeps the limit at a quarter of a second even when the game's time is slowed
    // or stopped.
    const float deadline = Time::UnscaledNow() + kLongestWaitSec;
    // The task is polled, not awaited, so a failure inside it is not rethrown here and the quit
    // below is still reached.
    const Task<> flush = BeaconSender::Flush();
    while (!flush.IsDone() && Time::UnscaledNow() < deadline) co_await NextFrame();
    Engine::Quit();
}

}  // namespace

RemoteConfigBase& VBase::RemoteConfigBase() {
    return *ObjectExtensions::ThrowIfNull(configEngine.get(), "There is no configuration engine yet");
}

RemoteConfigBase* VBase::TryRemoteConfigBase() {
    return configEngine.get();
}

void VBase::SetRemoteConfigBase(std::shared_ptr<::RemoteConfigBase> engine) {
    // Stored before the event is raised, so that listeners can already call RemoteConfigBase().
    configEngine = std::move(engine);
    FireOnRemoteConfigBaseReady();
}

void VBase::FireOnRemoteConfigBaseReady() {
    OnRemoteConfigBaseReady.Raise();
}

StateBase& VBase::StateBase() {
    // Inside the class the plain name means this accessor function, so the type needs the leading
    // colons.
    if (::StateBase* root = ::StateBase::GetRootState()) return *root;
    throw std::logic_error("There is no root state yet");
}

void VBase::EssentialInitStart() {
    TimeUtils::InitOnMainThread();
    AsyncUtils::InitOnMainThread();
    StorageUtils::InitOnMainThread();
}

void VBase::EssentialInitEnd(const StateFactory& createState, const ConfigFactory& createConfig) {
    try {
        // AppInfo must be filled first: the beacon, the log line and the configuration address
        // below all read it. A missing mark is only logged and does not stop the start-up.
        DebugX::AssertSet("AppInfo.Init");
        const auto section = ProfilingUtils::ProfileSection("VBase.EssentialInitEnd.Sync");
        SendDebugBeacon("app.sanity");

        DebugX::MarkSet("State.Created");
        // The state comes before everything that follows in this block, such as the run counter
        // and the later storing of the advertising id, which write to it.
        rootState = createState();
        InfraStateLogic::MarkRunStart();
        DebugX::Log("AppVer: " + AppInfo::ver + ", Hostname: " + AppInfo::hostname);

        RegisterOnCorevoDeepLinkData();
        RegisterOnCorevoLogMessages();
        GeoLocationUtils::RequestValue();

        // The subscription has to come before the engine is handed over, because the move leaves
        // this local pointer empty. The listener logs the experiment groups again once a
        // configuration has been loaded.
        auto engine = createConfig(ConfigUrl());
        ::RemoteConfigBase::OnConfigBaseLoaded.Subscribe(*engine,
                                                         [](ConfigBase*) { LogCurrentExperimentGroups(); });
        SetRemoteConfigBase(std::move(engine));
        DebugX::MarkSet("Config.LocalReady");

        PrivacySystem::DoOnceWhenAllowedToCollectPII(CollectAdvertisingID);
    } catch (...) {
        DebugX::LogError(Log::Describe(std::current_exception()));
        // Logged and passed on, so the caller learns that the start-up failed and the mark below
        // is not set. Awake checks for that mark.
        throw;
    }
    DebugX::MarkSet("VBase.EssentialInit");
}

// On the desktop a deep link can only arrive with the launch.
void VBase::RegisterOnCorevoDeepLinkData() {
    OnCorevoDeepLinkActivated(Platform::Options().openUrl);
}

void VBase::OnCorevoDeepLinkActivated(const std::string& url) {
    if (!url.empty()) NonDeferredDeepLinkUrl = url;
}

void VBase::Awake() {
    DebugX::AssertSet("VBase.EssentialInit");
    DebugX::Log("The bootstrap wakes");
    IAPSystem::NetworkInit();
    GetObject().KeepAcrossScenes();
    {
        const auto section = ProfilingUtils::ProfileSection("VBase.SyncInit.Sync");
        // Not awaited: the wake goes on while configuration and country are still being fetched.
        // The profile section therefore measures only the part that runs before the first real
        // wait.
        StartAsyncInit().Forget();
        LogCurrentExperimentGroups();
    }
    InfraState().ForceQualityLevel.Bind(*this, [] { ChangeQuality(); });
    EditionAwake();
}

void VBase::Start() {
    RemoteConfigBase().AddAdminUIPanel();
    StateBase().AddAdminUIPanel();
    LoggingService::Instance().AddAdminUIPanels(logDisplayTemplate);
}

void VBase::Update() {
    // The first key counts only in the frame in which it goes down, so Shift must already be held
    // by then.
    if (Input::GetKeyDown(Key::S) && Input::GetKey(Key::LShift)) ScreenCaptureHelper::CaptureScreenshot();
}

Task<> VBase::StartAsyncInit() {
    try {
        // Both fills finish before the sender is activated, so that what it sends carries their
        // common fields.
        co_await WhenAll({FillConfigCommons(), FillCountryCommons()});
        BeaconSender::Activate(InfraConf().beacon_flush_interval_ms);
    } catch (...) {
        ReportCaughtFailure("infra.async_init.failed");
    }
}

Task<> VBase::FillConfigCommons() {
    const ConfigData* data = co_await RemoteConfigBase().WaitForConfigData();
    // After a failed remote load the data may still come from elsewhere, but the common fields are
    // then left unfilled.
    if (data && !RemoteConfigBase().RemoteLoadFailException) RemoteConfigBase().FillBeaconCommons();
}

Task<> VBase::FillCountryCommons() {
    const std::optional<std::string> stored = InfraState().CountryCode.Value();
    // Without a stored country the caller waits for the fetch, and a failure reaches the catch in
    // StartAsyncInit. With one, the stored value is used at once and the fetch only refreshes it
    // in the background, with its own error report.
    if (!stored) return FetchCountry();
    BeaconSender::Commons().country = stored;
    FetchCountryNoAwait().Forget();
    return {};
}

Task<> VBase::FetchCountry() {
    PrivacySystem::RequestCheckIsInEEARegion();
    const std::optional<std::string> answer = co_await GeoLocationUtils::WaitForCountryCode();
    StringStateProperty& stored = InfraState().CountryCode;
    // Only a usable answer replaces the stored country. With DE stored, an error code leaves DE
    // both in the state and in the beacons; with nothing stored, the beacons get the raw answer,
    // error code included.
    if (answer && !answer->empty() && answer != GeoLocationUtils::ErrorCode) stored.SetValue(answer);
    BeaconSender::Commons().country = stored.Value() ? stored.Value() : answer;
}

Task<> VBase::FetchCountryNoAwait() {
    try {
        co_await FetchCountry();
    } catch (...) {
        ReportCaughtFailure("infra.fetch_country.failed");
    }
}

void VBase::ChangeQuality() {
    int quality = InfraState().ForceQualityLevel.Value();
    // The forced level wins over the configured one, and both count from 1 while the engine counts
    // from 0. Forced 3 sets level 2; forced 0 with a configured 1 sets level 0; with both at 0 the
    // engine keeps its level.
    if (quality <= 0) quality = InfraConf().gfx_quality;
    if (quality > 0) Quality::SetLevel(quality - 1);
}

void VBase::LogCurrentExperimentGroups() {
    try {
        std::string groups;
        for (const auto& [name, value] : RemoteConfigBase().SelectedExperimentValues().items()) {
            groups += (groups.empty() ? "" : ", ") + name + ": " + TypeExtensions::TextOf(value);
        }
        DebugX::Log("EXPERIMENTS: " + groups);
    } catch (...) {
        return;  // a broken configuration has been reported already
    }
}

void VBase::Quit(const std::string& source) {
    // Reported before the flush starts, so that the close event can leave with it.
    VantrelAnalytics::App_Close(source);
    FlushAndQuit().Forget();
}
