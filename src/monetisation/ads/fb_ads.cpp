/*
 * Keeps one SDK video object per interstitial placement and one for rewarded videos. `Load` wires
 * up an object's events before it starts loading; the events then drive the `Base_` methods, and a
 * close or a destroyed activity swaps the object for a new one. The objects are held per
 * placement, but the show state is held per ad type, so all interstitial placements share one
 * readiness flag. In the editor no object is created and a show finishes at once.
 */
#include "monetisation/ads/fb_ads.h"

#include <fmt/format.h>

#include "config/rc_base.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/bootstrap/tessikit_infra_service_manager.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "platform/platform.h"
#include "services/analytics/vantrel_analytics.h"

using enum AdType;

namespace {

// Gives an empty string where there is no unit. The placement counts for interstitials only: a
// rewarded video gets the same unit for each placement, while an interstitial for `Alt` falls
// through to the default and gets none.
std::string AdUnit(AdType type, AdPlacement placement) {
    const auto& units = OSUtils::IsIos() ? AppInfo::network_adUnits_ios : AppInfo::network_adUnits_android;
    if (type == VideoRewarded) return units.rewarded;
    if (type != VideoInterstitial) return "";
    switch (placement) {
        case AdPlacement::Regular:
            return units.interstitial_regular;
        case AdPlacement::Single:
            return units.interstitial_single;
        case AdPlacement::RoundRobin:
            return units.interstitial_round_robin;
        case AdPlacement::Backfill:
            return units.interstitial_backfill;
        case AdPlacement::QD_Head:
            return units.interstitial_qd_head;
        case AdPlacement::AL_Head:
            return units.interstitial_al_head;
        case AdPlacement::MediationSub:
            return units.interstitial_mediation_sub;
        default:
            return "";
    }
}

}  // namespace

std::string FBAds::GetAdunitID(AdType type, AdPlacement placement) const {
    std::string id = AdUnit(type, placement);
    if (id.empty()) {
        const std::string err =
            fmt::format("no adunit ID found for adsystem {} serving {} for adtype {} placement {}", adsystem,
                        serving_adsystem, ToString(type), ToString(placement));
        VantrelAnalytics::Warn("missing_adunit", {{"err", err}});
    }
    // Both prepare methods stop on an empty id, so a missing unit means that no object is created
    // and the ad is never ready, rather than a load without an id.
    return id;
}

void FBAds::Abs_DoInit() {
    if (Platform::IsEditor()) return;
    AdNetworkSdk::Instance().AddTestDevice(AppInfo::network_test_device_id);
    // Has to be set before the first `PrepRewarded` or `PrepInterstitial`, since `Load`
    // dereferences it to register the ad.
    go_ = TessikitInfraServiceManager::Instance().GetObject();
    if (RCBase::conf().ads_show_rewarded) PrepRewarded(AdPlacement::Regular);
}

void FBAds::Abs_InterstitialPlacementRequired() {
    if (Platform::IsEditor() || !RCBase::conf().ads_show_interstitial) return;
    for (const AdPlacement placement : RequiredInterstitialPlacements()) {
        // Placements that already have an object are skipped, so a repeated call does not throw
        // away an ad that is loading or loaded. With `Regular` held and `Regular` and `Single`
        // required, only `Single` is created.
        if (!interstitialAds_.contains(placement)) PrepInterstitial(placement);
    }
}

// Needs both the object and the type's flag: the flag alone does not tell whether this placement
// has an object to show.
bool FBAds::Abs_IsReadyInAdSystem(AdType type, AdPlacement placement) const {
    if (type == VideoRewarded) return rewardedVideoAd_ && Base_IsReadyByState(type);
    return type == VideoInterstitial && interstitialAds_.contains(placement) && Base_IsReadyByState(type);
}

// Outside the editor this relies on a preceding readiness check: the rewarded pointer is
// dereferenced as it is, and `at` throws for a placement without an object.
void FBAds::Abs_DoShowVideo(AdType type, AdPlacement placement) {
    if (Platform::IsEditor()) {
        Base_AdFinishedAndClosed(type, ShowResult::Finished);
    } else if (type == VideoRewarded) {
        rewardedVideoAd_->Show();
    } else if (type == VideoInterstitial) {
        interstitialAds_.at(placement)->Show();
    }
}

void FBAds::PrepInterstitial(AdPlacement placement) {
    const std::string id = GetAdunitID(VideoInterstitial, placement);
    if (id.empty()) return;
    interstitialAds_[placement] = AdNetworkSdk::Instance().CreateInterstitial(id);
    Load(*interstitialAds_[placement], VideoInterstitial, placement, id);
}

void FBAds::PrepRewarded(AdPlacement placement) {
    const std::string id = GetAdunitID(VideoRewarded, placement);
    if (id.empty()) return;
    rewardedVideoAd_ = AdNetworkSdk::Instance().CreateRewardedVideo(id);
    Load(*rewardedVideoAd_, VideoRewarded, placement, id);
}

// The order matters. Listeners are attached before `Load` so that no event is missed, and
// `Base_AdLoading` clears the readiness flag first, so that it cannot wipe out a ready event
// raised during the load.
void FBAds::Load(NetworkAd& ad, AdType type, AdPlacement placement, const std::string& id) {
    ad.Register(*go_);
    ListenTo(ad, type, placement);
    MarkPlacementId(type, placement, id);
    Base_AdLoading(type, id);
    ad.Load();
}

// The subscriptions outlive this call, so they copy `handle`, the handler and the text pointer,
// which points to string literals. Only the helper `listen`, used just within this method,
// captures by reference.
void FBAds::ListenTo(NetworkAd& ad, AdType type, AdPlacement placement) {
    const auto handle = [type](const std::string& what, const std::function<void()>& handler) {
        DebugX::Log(fmt::format("FBAds: {} {}", ToString(type), what));
        RunHandler("fbads", handler);
    };
    const auto listen = [&](Event<>& event, const char* what, const std::function<void()>& handler) {
        event.Subscribe(*this, [=] { handle(what, handler); });
    };
    listen(ad.DidLoad, "did load", [=, this] { Base_AdReady(type); });
    listen(ad.WillLogImpression, "will log impression", [=, this] { Base_AdStart(type); });
    listen(ad.DidClick, "did click", [=, this] { Base_AdClick(type); });
    listen(ad.DidClose, "did close", [=, this] { ReplaceShownVideo(type, placement, ShowResult::Finished); });
    listen(ad.ActivityDestroyed, "activity destroyed", [=, this] { OnActivityDestroyed(type, placement); });
    ad.DidFailWithError.Subscribe(*this, [=, this](const std::string& error) {
        handle("did fail with error: " + error, [&] { Base_AdLoadFailedError(type, error); });
    });
}

void FBAds::OnActivityDestroyed(AdType type, AdPlacement placement) {
    // After a normal close the show has already ended, so the activity's later destruction is
    // ignored. Only a destruction in the middle of a show counts as a failure.
    if (!IsShowing(type)) return;
    DebugX::Log("Interstitial activity destroyed without being closed first.");
    DebugX::Log("Game should resume.");
    ReplaceShownVideo(type, placement, ShowResult::Failed);
}

// The used object goes first, because the awaiting code resumes inside `Base_AdFinishedAndClosed`
// and must not find a spent video ready. The replacement is prepared last, once the old show is
// over.
void FBAds::ReplaceShownVideo(AdType type, AdPlacement placement, ShowResult result) {
    if (type == VideoRewarded) {
        rewardedVideoAd_.reset();
        Base_AdFinishedAndClosed(type, result);
        PrepRewarded(GetLastPlacement(type));
    } else {
        interstitialAds_.erase(placement);
        Base_AdFinishedAndClosed(type, result);
        PrepInterstitial(placement);
    }
}
