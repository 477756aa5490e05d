/*
 * Runs several ad adapters as if they were one. The constructor turns the letters of an ad source
 * into adapters and gives each a placement that depends on the mode and on whether it comes first.
 * Requests go to the adapter at currIdx_; ShowVideo may rotate to a ready one beforehand and then
 * lets MoveOnAfterRequest set up the next request. Readiness and playback queries look across the
 * chain, with exceptions for some modes.
 */
#include "monetisation/ads/meta_ads.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "foundation/diagnostics/debug_x.h"
#include "monetisation/ads/base_ads.h"
#include "monetisation/ads_system.h"

namespace {

constexpr std::size_t kPrefixLength = 3;
constexpr std::string_view kVariantSuffix = "_B";

// The "_B" suffix changes placements in mediation alone. For "MD_xy_B", x gets MediationRoot_B and
// y gets MediationSub_B; for "QD_xy_B" they get QD_Head and Backfill, as without the suffix.
AdPlacement PlacementInChain(AdsMode mode, bool isHead, bool variantB) {
    using enum AdPlacement;
    if (mode == AdsMode::RoundRobin) return RoundRobin;
    if (mode == AdsMode::BackFill) return isHead ? QD_Head : Backfill;
    if (mode == AdsMode::Alt) return isHead ? AL_Head : Alt;
    if (variantB) return isHead ? MediationRoot_B : MediationSub_B;
    return isHead ? MediationRoot : MediationSub;
}

}  // namespace

std::optional<AdsMode> MetaAds::ModeOf(const std::string& ads_source) {
    if (ads_source.starts_with("RR_")) return AdsMode::RoundRobin;
    if (ads_source.starts_with("QD_")) return AdsMode::BackFill;
    if (ads_source.starts_with("AL_")) return AdsMode::Alt;
    if (ads_source.starts_with("MD_")) return AdsMode::Mediation;
    return std::nullopt;
}

MetaAds::MetaAds(bool /*testMode*/, const std::string& ads_source, AdsMode mode) : mode_(mode) {
    // The prefix is cut off by length and not compared with the mode, so the caller must pass the
    // mode that ModeOf gave. A text shorter than the prefix makes substr throw.
    std::string_view letters = std::string_view(ads_source).substr(kPrefixLength);
    const bool variantB = letters.ends_with(kVariantSuffix);
    if (variantB) letters.remove_suffix(kVariantSuffix.size());
    // Every later method relies on at least one adapter: Rotate divides by the count, and the
    // readiness queries read the front.
    if (letters.empty()) throw std::invalid_argument("Unknown AdSystem: " + ads_source);
    for (const char letter : letters) ads_all_.push_back(AdsSystem::InstantiateActualAdSystem({letter}));

    bool isHead = true;
    for (const auto& adapter : ads_all_) {
        // The exchange yields true for the first adapter and false for those after it.
        const AdPlacement placement = PlacementInChain(mode, std::exchange(isHead, false), variantB);
        placements_[adapter] = placement;
        adapter->adsystem = ads_source;
        adapter->RequireInterstitialPlacement(placement);
    }
}

void MetaAds::Rotate() {
    currIdx_ = (currIdx_ + 1) % ads_all_.size();
    // SetExternalStats reaches only the adapter that is current at the time, so the new one has to
    // be given the stored stats here.
    currAds().SetExternalStats(externalStats_);
}

// With three adapters and index 1 it tests 1, 2 and 0. If none is ready, the third rotation brings
// the index back to 1, so the request goes to the adapter it would have gone to anyway.
void MetaAds::RotateIfNotReady(AdType type) {
    for (std::size_t tries = 0; tries < ads_all_.size(); ++tries) {
        if (currBaseAds().IsReady(type, CurrentPlacement())) return;
        const std::string previous = currBaseAds().serving_adsystem;
        Rotate();
        DebugX::Log(fmt::format("{} not ready, rotating to next adsystem {}", previous,
                                currBaseAds().serving_adsystem));
    }
}

float MetaAds::LastVideoEndTime() const {
    // Starting from the lowest float lets even a negative end time from an adapter win.
    float latest = std::numeric_limits<float>::lowest();
    for (const auto& adapter : ads_all_) latest = std::max(latest, adapter->LastVideoEndTime());
    return latest;
}

bool MetaAds::IsVideoPlaying() const {
    return std::ranges::any_of(ads_all_, &IAds::IsVideoPlaying);
}

bool MetaAds::IsBannerShowing() const {
    return std::ranges::any_of(ads_all_, &IAds::IsBannerShowing);
}

bool MetaAds::IsRewardedAdReadyDontUse() const {
    return HasReady(&IAds::IsRewardedAdReadyDontUse, ads_all_.front()->IsRewardedInitStateKnown());
}

bool MetaAds::IsInterstitialAdReadyDontUse() const {
    return HasReady(&IAds::IsInterstitialAdReadyDontUse, ads_all_.front()->IsInterstitialInitStateKnown());
}

void MetaAds::Init() {
    for (const auto& adapter : ads_all_) adapter->Init();
}

Task<ShowResult> MetaAds::ShowVideo(AdType type, std::optional<AdPlacement>, std::string sourceEvent,
                                    float maxDelay, std::function<void()> beforeShowCallback, bool dryRun) {
    // Mediation stays with the first adapter even when it is not ready. A dry run must not move
    // the chain, so it asks the current adapter as it stands.
    if (mode_ != AdsMode::Mediation && !dryRun) RotateIfNotReady(type);
    const Task<ShowResult> show = currAds().ShowVideo(type, CurrentPlacement(), std::move(sourceEvent),
                                                      maxDelay, std::move(beforeShowCallback), dryRun);
    // The adapter and placement were already chosen for this show, so moving on affects only the
    // next request. It happens whatever the result, which is not known yet.
    if (!dryRun) MoveOnAfterRequest();
    return show;
}

bool MetaAds::ShowBanner(const std::string& sourceEvent) {
    return currAds().ShowBanner(sourceEvent);
}

void MetaAds::HideBanner(bool destroy) {
    // Goes through placements_ because Alt removes adapters from ads_all_, and one of those may
    // still have a banner up.
    for (const auto& [adapter, placement] : placements_) adapter->HideBanner(destroy);
}

void MetaAds::SetExternalStats(const Json& stats) {
    externalStats_ = stats;
    currAds().SetExternalStats(stats);
}

Json MetaAds::GetEventData(AdType type, AdPlacement placement, const std::string& eventSource,
                           const Json& extra) const {
    // In these two modes the event carries the placement of the current adapter; BackFill and
    // Mediation keep the one the caller gave.
    if (mode_ == AdsMode::RoundRobin || mode_ == AdsMode::Alt) placement = CurrentPlacement();
    return currAds().GetEventData(type, placement, eventSource, extra);
}

void MetaAds::OnApplicationPause(bool pauseStatus) {
    for (const auto& adapter : ads_all_) adapter->OnApplicationPause(pauseStatus);
}

void MetaAds::InitBannerAds() {
    for (const auto& adapter : ads_all_) adapter->InitBannerAds();
}

IAds& MetaAds::currAds() const {
    return currBaseAds();
}

bool MetaAds::HasReady(bool (IAds::*isReady)() const, bool headHasAnswered) const {
    // The first Alt request settles the adapter for good. Reporting nothing until the head knows
    // its init state keeps a faster adapter from being settled on before the head had its chance.
    if (mode_ == AdsMode::Alt && !headHasAnswered) return false;
    if (mode_ == AdsMode::Mediation) return (currAds().*isReady)();
    return std::ranges::any_of(ads_all_, isReady);
}

void MetaAds::MoveOnAfterRequest() {
    if (mode_ == AdsMode::RoundRobin) return Rotate();
    // Narrows the chain to the adapter that took the request. Its index is then 0, which the next
    // line sets; for BackFill the same reset makes the next request start at the head again.
    if (mode_ == AdsMode::Alt) ads_all_ = {ads_all_[currIdx_]};
    currIdx_ = 0;
}
