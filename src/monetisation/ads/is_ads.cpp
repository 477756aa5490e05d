/*
 * Connects the mediation SDK to the base class. `Abs_DoInit` passes on consent and user id, starts
 * the SDK, begins the loads and subscribes to the events, which then drive the `Base_` methods.
 * Demand-only mode selects a parallel set of SDK calls and interstitial events that work with
 * instance ids instead of placement names. An interstitial is loaded again after each close, while
 * the readiness of rewarded videos follows the SDK's availability events. The banner has two flags
 * of its own: one for being loaded, one for being wanted on screen.
 */
#include "monetisation/ads/is_ads.h"

#include <utility>

#include "config/rc_base.h"
#include "engine/async/scheduler.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads/mediation_app_key.h"
#include "platform/sdk/mediation_sdk.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/lifecycle/game_central.h"
#include "services/privacy/privacy_system.h"

using enum AdType;

namespace {

// Besides being a demand-only instance id, this is recorded as the placement id of loads that name
// no instance.
constexpr char kDefaultInstanceId[] = "0";
/// The SDK may put a banner back on screen shortly after it was hidden.
constexpr float kKeepHidingSec = 1;

MediationSdk& Agent() {
    return MediationSdk::Instance();
}

// Read afresh on each call, whereas the listeners are chosen once during `Abs_DoInit`. The mode
// must therefore not change after that, or calls and events would belong to different modes.
bool demandOnly() {
    return InfraState::Instance().ISDemandOnly.Value();
}

std::optional<std::string> InterstitialName(const AppInfo::MediationAdUnits& units, AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Regular:
            return units.interstitial_regular;
        case AdPlacement::Single:
            return units.interstitial_single;
        case AdPlacement::RoundRobin:
            return units.interstitial_round_robin;
        case AdPlacement::Backfill:
            return units.interstitial_backfill;
        case AdPlacement::Alt:
            return units.interstitial_alt;
        case AdPlacement::MediationSub:
            return units.interstitial_mediation_sub;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Rewarded videos have a name for `Regular` only, in both modes. For interstitials the mode
// decides: `Backfill` has a placement name in normal mode but no instance in demand-only mode,
// where `Regular` and `Single` share the instance "0" and `MediationRoot` has its own.
std::optional<std::string> ISAds::GetAdunitID(AdType type, AdPlacement placement) {
    const auto& units =
        OSUtils::IsIos() ? AppInfo::mediation_adUnits_ios : AppInfo::mediation_adUnits_android;
    if (type == VideoRewarded && placement == AdPlacement::Regular) return units.rewarded;
    if (type != VideoInterstitial) return std::nullopt;
    if (!demandOnly()) return InterstitialName(units, placement);
    if (placement == AdPlacement::Regular || placement == AdPlacement::Single) return kDefaultInstanceId;
    if (placement == AdPlacement::MediationRoot) return units.demand_only_mediation_root;
    return std::nullopt;
}

void ISAds::OnApplicationPause(bool pauseStatus) {
    Agent().OnApplicationPause(pauseStatus);
}

// Handler and arguments are copied into the subscription, since the event fires long after this
// call. The inner lambda may use references because `RunHandler` runs it before returning.
template <class... Args, class Handler>
void ISAds::Listen(Event<Args...>& event, Handler handler) {
    event.Subscribe(*this, [handler](Args... args) { RunHandler("isads", [&] { handler(args...); }); });
}

void ISAds::Abs_DoInit() {
    const std::string appKey = GetAppKey();
    // Consent is passed on only when granted; in any other state the SDK is told nothing, not even
    // a refusal. This comes before the SDK is started below.
    if (PrivacySystem::ConsentStatus().Value() == ConsentState::Granted) Agent().SetConsent(true);
    Agent().SetUserId(AppInfo::hostname);
    if (demandOnly()) {
        Agent().InitDemandOnly(appKey, {});
    } else {
        Agent().Init(appKey);
    }

    const ConfigBase& conf = RCBase::conf();
    // The prepare methods call `Base_AdLoading`, which looks the state up with `at`, so the states
    // must be filled before this method runs.
    if (conf.ads_show_interstitial) PrepInterstitial();
    if (conf.ads_show_rewarded) PrepRewarded();
    const bool autoBanner = conf.ads_show_banner_ads && conf.ads_auto_init_banner_ads;
    // A banner asked for before the SDK could start is loaded now, whatever the configuration
    // says. An automatic one also waits for the game to be ready: it loads now if that is the
    // case, and otherwise on `OnGameReady`.
    if (bannerLoadDeferred_ || (autoBanner && GameCentral::instance().IsGameReady)) {
        PrepBanner();
    } else if (autoBanner) {
        GameCentral::instance().OnGameReady.Subscribe(*this, [this] { PrepBanner(); });
    }

    ListenToInterstitials();
    ListenToRewardedVideos();
    ListenToBanner();
    Agent().ImpressionSucceeded.Subscribe(*this, [this](const Json& impression) {
        VantrelAnalytics::Ads_ViewData(VantrelAnalytics::Merge(impression, CurrentEventData(lastType())));
    });
}

void ISAds::Abs_DoShowBanner() {
    // Without a loaded banner nothing happens here; the `BannerLoaded` handler sets the flag later
    // and passes the banner on through `Base_AdReady`.
    if (!bannerReady_) return;
    Agent().DisplayBanner();
    bannerShowing_ = true;
    Base_AdStart(Banner);
}

void ISAds::Abs_DoHideBanner(bool destroy) {
    // Cleared before anything else, because `KeepBannerHidden` runs only while this is false.
    bannerShowing_ = false;
    if (!IsInitialized()) return;
    if (destroy) {
        Agent().DestroyBanner();
        // A destroyed banner cannot be displayed again until another has loaded. A merely hidden
        // one stays ready, so `Abs_DoShowBanner` can bring it back without a load.
        bannerReady_ = false;
    } else {
        Agent().HideBanner();
        KeepBannerHidden().Forget();
    }
}

bool ISAds::Abs_IsReadyInAdSystem(AdType type, AdPlacement placement) const {
    if (demandOnly()) {
        if (type == VideoRewarded) {
            return Agent().IsDemandOnlyRewardedVideoAvailable(GetAdunitID(type, placement));
        }
        return type == VideoInterstitial &&
               Agent().IsDemandOnlyInterstitialReady(GetAdunitID(type, placement));
    }
    if (type == Banner) return bannerReady_;
    // Outside demand-only mode the placement plays no part in video readiness: the SDK answers for
    // the ad type as a whole.
    if (type == VideoRewarded) return Agent().IsRewardedVideoAvailable();
    return type == VideoInterstitial && Agent().IsInterstitialReady();
}

void ISAds::Abs_DoShowVideo(AdType type, AdPlacement placement) {
    const std::optional<std::string> id = GetAdunitID(type, placement);
    if (type == VideoInterstitial) {
        demandOnly() ? Agent().ShowDemandOnlyInterstitial(id) : Agent().ShowInterstitial(id);
    } else if (type == VideoRewarded) {
        // Forgets the reward of an earlier show, which would otherwise make a video that was
        // closed early count as finished.
        rewardAchieved_ = false;
        demandOnly() ? Agent().ShowDemandOnlyRewardedVideo(id) : Agent().ShowRewardedVideo(id);
    }
}

void ISAds::PrepInterstitial() {
    if (demandOnly()) {
        // Only the placement that was required first is loaded, and `at(0)` throws if there is
        // none, so demand-only mode needs a required placement before interstitials are prepared.
        // If `Regular` was required before `MediationRoot`, instance "0" is loaded.
        const auto instanceId = GetAdunitID(VideoInterstitial, RequiredInterstitialPlacements().at(0));
        Agent().LoadDemandOnlyInterstitial(instanceId);
        Base_AdLoading(VideoInterstitial, instanceId);
    } else {
        Agent().LoadInterstitial();
        Base_AdLoading(VideoInterstitial, kDefaultInstanceId);
    }
}

// Requests nothing from the SDK. It only marks the type as not ready until an availability event
// says otherwise.
void ISAds::PrepRewarded() {
    Base_AdLoading(VideoRewarded, kDefaultInstanceId);
}

void ISAds::PrepBanner() {
    // The SDK must not be used before the player's consent has let it start.
    bannerLoadDeferred_ = !IsInitialized();
    // The order of the two tests keeps a deferred call from using up the single load. A call
    // before `Init` sets the deferred flag and returns; the one from `Abs_DoInit` clears it, finds
    // `bannerAdsInitialized_` false and loads; any later call finds it true and returns.
    if (bannerLoadDeferred_ || std::exchange(bannerAdsInitialized_, true)) return;
    Agent().LoadBanner();
}

// Repeats the hide every frame for a second, or until the banner is wanted again. After a hide at
// 10.0 s it goes on until 11.0 s, but a show at 10.4 s ends it at the next check, so the loop does
// not fight the new show. The time base also runs while the app is paused, so a pause can use up
// the second.
Task<> ISAds::KeepBannerHidden() {
    const float start = GetTime();
    while (!bannerShowing_ && GetTime() - start < kKeepHidingSec) {
        Agent().HideBanner();
        co_await NextFrame();
    }
}

void ISAds::ListenToInterstitials() {
    // The demand-only events lead with an instance id, which none of the handlers needs.
    const auto ready = [this](const auto&...) { Base_AdReady(VideoInterstitial); };
    const auto started = [this](const auto&...) { Base_AdStart(VideoInterstitial); };
    const auto clicked = [this](const auto&...) { Base_AdClick(VideoInterstitial); };
    const auto failed = [this](const std::string& error) {
        Base_AdLoadFailedError(VideoInterstitial, error);
    };
    // The show is ended before the next load is requested, so the `Base_AdLoading` of the new ad
    // cannot disturb a show that is still running.
    const auto closed = [this](const auto&...) {
        Base_AdFinishedAndClosed(VideoInterstitial, ShowResult::Finished);
        PrepInterstitial();
    };

    MediationSdk& agent = Agent();
    if (demandOnly()) {
        // `failed` takes the error alone, so the instance id in front of it has to be dropped
        // here. The variadic handlers fit both event shapes as they are.
        const auto instanceFailed = [failed](const std::string&, const std::string& error) { failed(error); };
        Listen(agent.DemandOnlyInterstitialReady, ready);
        Listen(agent.DemandOnlyInterstitialLoadFailed, instanceFailed);
        Listen(agent.DemandOnlyInterstitialShowFailed, instanceFailed);
        Listen(agent.DemandOnlyInterstitialOpened, started);
        Listen(agent.DemandOnlyInterstitialClicked, clicked);
        Listen(agent.DemandOnlyInterstitialClosed, closed);
    } else {
        Listen(agent.InterstitialReady, ready);
        Listen(agent.InterstitialLoadFailed, failed);
        // A failed show shares the handler of a failed load, because both have to end the running
        // request with `Failed`.
        Listen(agent.InterstitialShowFailed, failed);
        Listen(agent.InterstitialShowSucceeded, started);
        Listen(agent.InterstitialClicked, clicked);
        Listen(agent.InterstitialClosed, closed);
    }
}

void ISAds::ListenToRewardedVideos() {
    MediationSdk& agent = Agent();
    Listen(agent.RewardedOpened, [this] { OnRewardedOpened(); });
    Listen(agent.RewardedEarned, [this](const std::string& name, int amount) {
        // Noted before the event is reported, so that a failure in the reporting cannot cost the
        // player the reward.
        rewardAchieved_ = true;
        Base_UserEarnedReward({name, static_cast<double>(amount)});
    });
    Listen(agent.RewardedClosed, [this] { OnRewardedClosed(); });
    Listen(agent.RewardedClicked, [this] { Base_AdClick(VideoRewarded); });
    Listen(agent.RewardedShowFailed,
           [this](const std::string& error) { Base_AdLoadFailedError(VideoRewarded, error); });
    Listen(agent.RewardedAvailabilityChanged, [this](bool ready) { OnRewardedAvailabilityChanged(ready); });
    if (demandOnly()) {
        Listen(agent.DemandOnlyRewardedLoaded,
               [this](const std::string&) { OnRewardedAvailabilityChanged(true); });
    }
}

void ISAds::ListenToBanner() {
    MediationSdk& agent = Agent();
    Listen(agent.BannerLoaded, [this] {
        DebugX::Log("ISAds: banner loaded");
        // Both flags are set before `Base_AdReady`, which may hide the banner within the call. Set
        // afterwards, `bannerShowing_` would undo that hide and stop `KeepBannerHidden`.
        bannerReady_ = true;
        bannerShowing_ = true;
        Base_AdReady(Banner);
    });
    Listen(agent.BannerLoadFailed,
           [this](const std::string& error) { Base_AdLoadFailedError(Banner, error); });
    Listen(agent.BannerClicked, [this] { Base_AdClick(Banner); });
    Listen(agent.BannerScreenPresented, [this] { Base_AdBannerFullscreenShow(Banner); });
    Listen(agent.BannerScreenDismissed, [this] { Base_AdBannerFullscreenClose(Banner); });
    Listen(agent.BannerLeftApplication, [this] { Base_AdLeavingApp(Banner); });
}

void ISAds::OnRewardedOpened() {
    rewardAchieved_ = false;
    Base_AdStart(VideoRewarded);
}

// The result is settled at the close, so the earned event has to come first: opened, earned,
// closed gives `Finished`, while opened, closed gives `Skipped`.
void ISAds::OnRewardedClosed() {
    Base_AdFinishedAndClosed(VideoRewarded, rewardAchieved_ ? ShowResult::Finished : ShowResult::Skipped);
}

// Only the first answer may count as a load failure, because `Base_AdLoadFailedError` would also
// fail a show in progress. The reports false, false, true, false lead to an error, a log line, a
// ready event and another log line.
void ISAds::OnRewardedAvailabilityChanged(bool ready) {
    if (ready) {
        Base_AdReady(VideoRewarded);
    } else if (IsRewardedInitStateKnown()) {
        DebugX::Log("ISAds: the rewarded video is no longer available");
    } else {
        Base_AdLoadFailedError(VideoRewarded,
                               "The network reported the rewarded video not available (ready=false)");
    }
}
