/*
 * Owns the ad source in use and carries each request from the policy check to that source and on
 * to the bookkeeping. SingletonAwake builds the source and hooks up the events; Init starts it, by
 * itself only once privacy consent allows. ShowVideo asks AllowedToShowAdNow, awaits the source
 * and hands a successful show to CountVideo, whose counters feed the next policy check. Access to
 * the source goes through ads(), which may be null and may complete a pending switch.
 */
#include "monetisation/ads_system.h"

#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "config/remote_config_base.h"
#include "engine/async/scheduler.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads/fb_ads.h"
#include "monetisation/ads/is_ads.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/lifecycle/game_central.h"
#include "services/privacy/privacy_system.h"
#include "ui/screens/busy_marker.h"

namespace {

constexpr float kRewardedPollSec = 0.5f;

}  // namespace

void AdsSystem::SingletonAwake() {
    // Leaving here means no ad source, no event subscriptions and no registration, so the moment
    // handlers are not called through GameCentral.
    if (!RCBase::conf().ads_enabled) return;
    currAdSource_ = GetAdSource();
    currAds_ = InstantiateMetaAdSystem(currAdSource_);
    // Registered only after currAds_ is set, because App_Resume and UpdateExternalStats use ads()
    // without a null check.
    GameCentral::instance().Register(*this);

    RemoteConfigBase::OnConfigBaseLoaded.Subscribe(*this,
                                                   [this](ConfigBase*) { CheckNewAdSource("config"); });
    InfraState::Instance().CountryCode.OnChangeNoParams.Subscribe(*this,
                                                                  [this] { CheckNewAdSource("country"); });
    GameCentral::instance().OnLevelWon.Subscribe(*this,
                                                 [] { InfraState::Instance().WinCountSinceLastAd.Add(1); });
    // A new session lifts every temporary pause, including the open-ended one that
    // TempDisableAds(0) sets.
    SessionService::Instance().OnSessionStarted.Subscribe(*this, [this] {
        interstitialViewsThisSession_ = 0;
        interstitialAdsDisabledTime_ = 0;
    });

    if (!RCBase::conf().ads_auto_init) return;
    // The permission may come long after this call, so the callback holds a Ref and tests it
    // before use.
    PrivacySystem::DoOnceWhenAllowedToCollectPII([self = Ref(*this)] {
        if (self) self->Init();
    });
}

void AdsSystem::Init() {
    // The flag is set before the source is looked up, so a call made while there is no source also
    // uses up the one start.
    if (std::exchange(initCalled_, true)) return;
    if (const auto source = ads()) source->Init();
}

void AdsSystem::OnPause(bool paused) {
    if (const auto source = ads()) source->OnApplicationPause(paused);
}

Task<ShowResult> AdsSystem::ShowVideo(AdType type, std::string sourceEvent, float maxDelay,
                                      bool bypassSafeguards, bool dryRun) {
    try {
        const bool allowed = AllowedToShowAdNow(type, sourceEvent, dryRun);
        // The local shared pointer keeps this source alive while the coroutine is suspended, even
        // if a switch replaces currAds_ in the meantime.
        const auto source = ads();
        if (!source || !(allowed || bypassSafeguards)) co_return ShowResult::Failed;

        // Held across the await so that the overlay covers loading and playback. An exception
        // destroys it too, so the overlay cannot stay behind.
        std::optional<BusyMarker> busy;
        if (!dryRun && IsVideo(type)) busy.emplace();
        const std::function<void()> beforeShow = [this] { BeforeShowCallback(); };
        const ShowResult result =
            co_await source->ShowVideo(type, {}, sourceEvent, maxDelay, beforeShow, dryRun);
        // Taken down before CountVideo, so listeners of OnAdFinished run without this overlay.
        busy.reset();
        if (dryRun) co_return result;

        // A video that was shown but not finished counts as well; only Failed leaves the counters
        // alone.
        if (result != ShowResult::Failed) CountVideo(type);
        DebugX::Log(fmt::format("{} ad ended with res {}", ToString(type), ToString(result)));
        co_return result;
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("AdsStstem.ShowVideo", failure);
        co_return ShowResult::Failed;
    }
}

Task<ShowResult> AdsSystem::ShowVideoInterstitial(std::string sourceEvent, float maxDelay) {
    return ShowVideo(AdType::VideoInterstitial, std::move(sourceEvent), maxDelay);
}

Task<ShowResult> AdsSystem::ShowVideoRewarded(std::string sourceEvent, float maxDelay) {
    return ShowVideo(AdType::VideoRewarded, std::move(sourceEvent), maxDelay);
}

Task<bool> AdsSystem::ShowVideoDryRun(AdType type, std::string sourceEvent) {
    // A zero delay and the dry-run flag make this a question: no overlay, no counting, and
    // refusals are logged instead of reported.
    const auto show = ShowVideo(type, sourceEvent, 0, /*bypassSafeguards=*/false, /*dryRun=*/true);
    co_return co_await show != ShowResult::Failed;
}

Task<bool> AdsSystem::IsRewardedVideoAvailable() {
    return ShowVideoDryRun(AdType::VideoRewarded, "dry-run-test");
}

// Interstitials and rewarded videos both restart the count of wins and mark the level as having
// had an ad. The last type is kept because GetCooldown may demand a longer wait after a rewarded
// video. The event comes last, so listeners see the updated state.
void AdsSystem::CountVideo(AdType type) {
    if (type == AdType::VideoInterstitial) ++interstitialViewsThisSession_;
    lastPlayedVideoType_ = type;
    InfraState::Instance().WinCountSinceLastAd.SetValue(0);
    levelsWithAdsShown_.insert(InfraState::Instance().ActiveLevelNumFlat.Value());
    OnAdFinished.Raise();
}

bool AdsSystem::IsRewardedAdReadyDontUse() {
    const auto source = ads();
    return source && source->IsRewardedAdReadyDontUse();
}

bool AdsSystem::IsInterstitialAdReadyDontUse() {
    const auto source = ads();
    return source && source->IsInterstitialAdReadyDontUse();
}

void AdsSystem::StartRewardedAdReadyPolling() {
    if (RCBase::conf().ads_show_rewarded) PollRewardedAdReady().Forget();
}

// Checks twice a second and raises the event only on a change. The known status starts as false,
// so the first event comes when an ad becomes ready.
Task<> AdsSystem::PollRewardedAdReady() {
    while (true) {
        if (const bool ready = IsRewardedAdReadyDontUse(); ready != lastKnownRewardedAdReadyStatus_) {
            // Raised before the new status is stored; a listener learns the status by asking
            // IsRewardedAdReadyDontUse.
            OnRewardedAdReadyChanged.Raise();
            lastKnownRewardedAdReadyStatus_ = ready;
        }
        co_await DelayUnscaled(kRewardedPollSec);
    }
}

AdType AdsSystem::GetAdType(const std::string& type) {
    return type == "video" ? AdType::VideoInterstitial : AdType::None;
}

void AdsSystem::InitBannerAds() {
    if (const auto source = ads()) source->InitBannerAds();
}

bool AdsSystem::ShowBanner(const std::string& sourceEvent) {
    DebugX::Log("ShowBanner()");
    try {
        // Also guarantees that ads() is not null on the next line. The check belongs inside the
        // try, since a cooldown text that is no number makes it throw.
        if (!AllowedToShowAdNow(AdType::Banner, sourceEvent, /*dryRun=*/false)) return false;
        if (!ads()->ShowBanner(sourceEvent)) return false;
    } catch (const std::exception& failure) {
        // A level asks for the banner while it loads, and must go on loading.
        VantrelAnalytics::Exception("AdsStstem.ShowBanner", failure);
        return false;
    }
    // Outside the try, so that a listener's exception is not reported as a failed banner.
    OnBannerShown.Raise();
    return true;
}

void AdsSystem::HideBanner(bool destory) {
    if (!ads()) return;
    DebugX::Log("AdsSystem.HideBanner()");
    // Asked as a dry run, because hiding a banner is no refused request and should not be reported
    // as one.
    const bool destroy =
        destory || !AllowedToShowAdsForTheRestOfTheSession(AdType::Banner, "hide_banner", /*dryRun=*/true);
    // Every adapter of the run, since the banner may be that of an ad source that has been replaced.
    if (ISAds::Instance) ISAds::Instance->HideBanner(destroy);
    if (FBAds::Instance) FBAds::Instance->HideBanner(destroy);
    OnBannerHidden.Raise();
}

bool AdsSystem::IsBannerShowing() {
    const auto source = ads();
    return source && source->IsBannerShowing();
}

void AdsSystem::DisableAdsForever() {
    // Set before hiding, so that a banner request made by a listener of OnBannerHidden is already
    // refused.
    InfraState::Instance().DisableAds.SetValue(true);
    HideBanner(true);
}
