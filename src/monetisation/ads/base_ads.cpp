/*
 * Runs ad shows through the adapter's `Abs_` methods and keeps one `State` for each ad type, which
 * the analytics events are built from. `Init` creates the states; a show request then checks
 * readiness, marks its type as showing and calls the adapter. For videos, `EndShow` clears the
 * mark and hands the result to the waiting caller. An interstitial that was not ready can be kept
 * pending with a time limit, and `ShowDelayedInterstitial` shows it if it loads in time.
 */
#include "monetisation/ads/base_ads.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "engine/async/scheduler.h"
#include "foundation/storage/json_optional.h"
#include "foundation/time/time_utils.h"
#include "platform/platform.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"

using enum AdType;

float BaseAds::GetTime() {
    return TimeUtils::RealtimeSinceStartup();
}

std::optional<float> BaseAds::GetPlayTime(const State& state) {
    return state.start_time ? std::optional(GetTime() - *state.start_time) : std::nullopt;
}

void BaseAds::RequireInterstitialPlacement(AdPlacement placement) {
    // Updated even for a placement already in the list, since requests that name no placement fall
    // back on the latest one.
    lastRequiredAdPlacement_ = placement;
    if (std::ranges::count(requiredInterstitialPlacements_, placement) == 0) {
        requiredInterstitialPlacements_.push_back(placement);
    }
}

AdPlacement BaseAds::GetPlacement(AdType type) const {
    const AdPlacement last = GetLastPlacement(type);
    return last == AdPlacement::None ? lastRequiredAdPlacement_ : last;
}

AdPlacement BaseAds::GetLastPlacement(AdType type) const {
    return StateOf(type).placement;
}

void BaseAds::MarkPlacementId(AdType type, AdPlacement placement, const std::string& placement_id) {
    // `at` throws for a type without a state, so the states must have been created by `Init`.
    State& state = states_.at(type);
    state.placement = placement;
    state.placement_id = placement_id;
}

bool BaseAds::IsInterstitialInitStateKnown() const {
    return StateOf(VideoInterstitial).init_state_known;
}

bool BaseAds::IsRewardedInitStateKnown() const {
    return StateOf(VideoRewarded).init_state_known;
}

bool BaseAds::IsReady(AdType type, AdPlacement placement) const {
    return IsInitialized() && Abs_IsReadyInAdSystem(type, placement);
}

float BaseAds::LastVideoEndTime() const {
    if (!IsInitialized()) return 0;
    return std::max(StateOf(VideoInterstitial).end_time, StateOf(VideoRewarded).end_time);
}

bool BaseAds::IsVideoPlaying() const {
    if (!IsInitialized()) return false;
    // The adapter may have no answer, which counts as not playing; the two state flags then
    // decide.
    return IsShowing(VideoInterstitial) || IsShowing(VideoRewarded) ||
           IsActuallyShowingVideo().value_or(false);
}

bool BaseAds::IsBannerShowing() const {
    return IsShowing(Banner);
}

bool BaseAds::IsRewardedAdReadyDontUse() const {
    return IsReady(VideoRewarded, lastRequiredAdPlacement_);
}

bool BaseAds::IsInterstitialAdReadyDontUse() const {
    return IsReady(VideoInterstitial, lastRequiredAdPlacement_);
}

void BaseAds::Init() {
    if (!IsInitialized()) {
        // Created before the adapter starts, so that anything it reports during `Abs_DoInit` finds
        // its state. A repeated `Init` keeps the states and goes straight to the placements.
        for (const AdType type : {None, Banner, VideoInterstitial, VideoRewarded, Native}) states_[type] = {};
        Abs_DoInit();
    }
    Abs_InterstitialPlacementRequired();
    if (!Platform::IsEditor()) CheckNetworkResponse().Forget();
}

Task<ShowResult> BaseAds::ShowVideo(AdType type, std::optional<AdPlacement> placementNullable,
                                    std::string sourceEvent, float maxDelay,
                                    std::function<void()> beforeShowCallback, bool dryRun) {
    if (!IsInitialized()) co_return ShowResult::Failed;
    const AdPlacement placement = placementNullable.value_or(lastRequiredAdPlacement_);
    State& state = states_.at(type);

    // Either sign of a running video refuses the request. The event names the adapter as the
    // source when both apply.
    if (const bool inSdk = IsActuallyShowingVideo().value_or(false); inSdk || state.is_showing) {
        const Json overlap = {{"overlap_source", inSdk ? "adsystem" : "state"},
                              {"overlap_sourceEvent", sourceEvent}};
        VantrelAnalytics::Ads_Overlapping(GetEventData(type, placement, sourceEvent, overlap));
        co_return ShowResult::Failed;
    }

    // Stored before the readiness check, so a dry run also changes what later events and
    // `GetPlacement` report.
    state.sourceEvent = sourceEvent;
    state.placement = placement;
    const bool ready = Abs_IsReadyInAdSystem(type, placement);
    // In a dry run `Finished` means only that an ad is ready; nothing is shown.
    if (dryRun) co_return ready ? ShowResult::Finished : ShowResult::Failed;
    if (ready) co_return co_await StartShow(type, beforeShowCallback);
    ReportNotReady(type, maxDelay);
    co_return ShowResult::Failed;
}

bool BaseAds::ShowBanner(const std::string& sourceEvent) {
    if (!IsInitialized()) {
        // The request is noted, and true means that it was accepted, not that a banner is visible.
        bannerShowRequested_ = true;
        return true;
    }
    State& state = states_.at(Banner);
    if (state.is_showing) return true;

    state.sourceEvent = sourceEvent;
    if (!Abs_IsReadyInAdSystem(Banner, AdPlacement::Regular)) {
        // Cleared before the event is built, so that it carries no play time from an earlier show.
        state.start_time.reset();
        VantrelAnalytics::Ads_NotReady(
            GetEventData(Banner, AdPlacement::Regular, sourceEvent, Abs_GetNotReadyEventData(Banner)));
        return false;
    }
    state.start_time = GetTime();
    VantrelAnalytics::Ads_RequestShow(Banner, GetEventData(Banner, AdPlacement::Regular));
    Abs_DoShowBanner();
    // Set after the adapter call, so a throw there does not leave the banner marked as showing.
    state.is_showing = true;
    return true;
}

void BaseAds::HideBanner(bool destroy) {
    Abs_DoHideBanner(destroy);
    // The adapter is told in any case, but before `Init` there is no state to update.
    if (IsInitialized()) states_.at(Banner).is_showing = false;
}

Json BaseAds::GetEventData(AdType type, AdPlacement placement, const std::string& sourceEvent,
                           const Json& extra) const {
    if (!IsInitialized()) return {};
    const State& state = StateOf(type);
    // An empty argument falls back on the source stored with the last request, and the record says
    // "N/A" if that is empty too.
    const std::string& source = sourceEvent.empty() ? state.sourceEvent : sourceEvent;
    const Json record = {{"adsystem", adsystem},
                         {"serving_adsystem", serving_adsystem},
                         {"type", ToString(type)},
                         {"placement", ToString(placement)},
                         {"placement_id", OrNull(state.placement_id)},
                         {"sourceEvent", source.empty() ? "N/A" : source},
                         {"ad_num", state.ad_num},
                         {"playTime", BagValue(GetPlayTime(state))}};
    return VantrelAnalytics::MergeAll({externalStats_, extra, Abs_GetAdSystemCommonEventData(), record});
}

Json BaseAds::CurrentEventData(AdType type, const Json& extra) const {
    return GetEventData(type, GetPlacement(type), {}, extra);
}

const BaseAds::State& BaseAds::StateOf(AdType type) const {
    // Stands in before `Init`, so that the queries return defaults instead of throwing.
    static const State fresh;
    return IsInitialized() ? states_.at(type) : fresh;
}

Task<> BaseAds::CheckNetworkResponse() {
    // `Init` forgets this task, so no caller would receive an exception; it is reported here
    // instead.
    try {
        const float seconds = RCBase::conf().ads_expected_response_sec;
        co_await Delay(seconds);
        // One known state, interstitial or rewarded, is enough to count as a response.
        if (IsInterstitialInitStateKnown() || IsRewardedInitStateKnown()) co_return;
        const std::string err =
            fmt::format("No response from {}:{} after {} seconds", adsystem, serving_adsystem, seconds);
        VantrelAnalytics::Error("ads.no_response", CurrentEventData(VideoInterstitial, {{"err", err}}));
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("ads_CheckNetworkResponse", failure);
    }
}

Task<ShowResult> BaseAds::StartShow(AdType type, const std::function<void()>& beforeShowCallback) {
    State& state = states_.at(type);
    const AdPlacement placement = state.placement;
    // Set before the adapter is called: if the show ends inside that call, a later write would
    // mark it as showing again.
    state.is_showing = true;
    state.start_time = GetTime();
    lastType_ = type;
    // Taken now, since the adapter may end the show before it returns.
    const Task<ShowResult> completion = state.completionTask.emplace().GetTask();
    try {
        VantrelAnalytics::Ads_RequestShow(type, GetEventData(type, placement));
        if (beforeShowCallback) beforeShowCallback();
        Abs_DoShowVideo(type, placement);
    } catch (...) {
        // Resets the showing flag and settles the task before rethrowing; otherwise later requests
        // would be refused as overlapping.
        EndShow(type, ShowResult::Failed);
        throw;
    }
    return completion;
}

void BaseAds::ReportNotReady(AdType type, float maxDelay) {
    State& state = states_.at(type);
    state.maxDelayToShowWhenReady = maxDelay;
    // A positive limit keeps the request pending and starts the clock that
    // `ShowDelayedInterstitial` reads. With a limit of 5 seconds, an ad that is ready after 3 is
    // shown, and one that comes after 6 is dropped.
    if (maxDelay > 0) {
        state.start_time = GetTime();
        lastType_ = type;
        VantrelAnalytics::Ads_NotReadyWithDelay(CurrentEventData(type, Abs_GetNotReadyEventData(type)));
    } else {
        state.start_time.reset();
        VantrelAnalytics::Ads_NotReady(CurrentEventData(type, Abs_GetNotReadyEventData(type)));
    }
}

void BaseAds::ShowDelayedInterstitial() {
    State& state = states_.at(VideoInterstitial);
    // Zero or less means that no request is pending.
    if (state.maxDelayToShowWhenReady <= 0) return;
    const AdPlacement placement = GetPlacement(VideoInterstitial);

    if (GetPlayTime(state).value_or(0) > state.maxDelayToShowWhenReady) {
        state.maxDelayToShowWhenReady = 0;
        VantrelAnalytics::Ads_NotReadyDelayTooShort(
            CurrentEventData(VideoInterstitial, Abs_GetNotReadyEventData(VideoInterstitial)));
        return;
    }
    if (!Abs_IsReadyInAdSystem(VideoInterstitial, placement)) {
        VantrelAnalytics::Warn("ads_not_ready_after_load");
        // The limit is kept here, so another call within the time can still show the ad.
        return;
    }
    // Uses up the pending request, so the next call does not show a second ad for it.
    state.maxDelayToShowWhenReady = 0;
    state.is_showing = true;
    try {
        VantrelAnalytics::Ads_ShowDelayed(CurrentEventData(VideoInterstitial));
        Abs_DoShowVideo(VideoInterstitial, placement);
    } catch (...) {
        EndShow(VideoInterstitial, ShowResult::Failed);
        throw;
    }
}

// A delayed interstitial has no completion task, because its caller was already given `Failed`;
// then only the state changes.
void BaseAds::EndShow(AdType type, ShowResult result) {
    State& state = states_.at(type);
    state.completionState = result;
    // Skipped shows count as well as finished ones; failed ones do not.
    if (result != ShowResult::Failed) ++state.ad_num;
    state.is_showing = false;
    // Last, because the waiter resumes inside this call and may ask for the next ad at once.
    if (const auto completion = std::exchange(state.completionTask, std::nullopt)) {
        // The slot was emptied first, so a show started by the resumed waiter can put its own task
        // there.
        completion->SetResult(result);
    }
}
