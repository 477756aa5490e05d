#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "monetisation/ads/i_ads.h"

/// What the network adapters share: one show state per ad type, the awaitable show and the ad events. An
/// adapter implements the `Abs_` operations over its SDK and calls the `Base_` ones from the SDK's callbacks.
class BaseAds : public IAds, public Object {
public:
    struct State {
        /// Shows that did not fail.
        int ad_num = 0;
        bool is_showing = false;
        /// When the running or waiting request was made, on the time base.
        std::optional<float> start_time;
        float end_time = std::numeric_limits<float>::lowest();
        std::string sourceEvent;
        bool is_ready = false;
        /// Seconds; 0 when no delayed show is pending.
        float maxDelayToShowWhenReady = 0;
        ShowResult completionState = ShowResult::Skipped;
        std::optional<CompletionSource<ShowResult>> completionTask;
        AdPlacement placement = AdPlacement::None;
        std::optional<std::string> placement_id;
        /// Whether a load of this type has succeeded or failed yet.
        bool init_state_known = false;
    };

    struct Reward {
        std::string Type;
        double Amount = 0;
    };

    /// The ad source that built this adapter: its own name, or a chain's whole code.
    std::string adsystem;
    /// The adapter's own name.
    const std::string serving_adsystem;
    const bool testMode;

    /// Seconds on the time base, which keeps running while the app is paused.
    static float GetTime();
    static std::optional<float> GetPlayTime(const State& state);

    /// Has the adapter load that placement from the next `Init` on, and makes it the default of requests.
    void RequireInterstitialPlacement(AdPlacement placement);
    /// The placement of the type's last request, or else the default.
    AdPlacement GetPlacement(AdType type) const;
    AdPlacement GetLastPlacement(AdType type) const;
    bool IsInterstitialInitStateKnown() const;
    bool IsRewardedInitStateKnown() const;
    /// The type of the last video that was shown or is waiting to be.
    AdType lastType() const { return lastType_; }
    /// False before `Init`, without asking the SDK.
    bool IsReady(AdType type, AdPlacement placement) const;

    float LastVideoEndTime() const override;
    bool IsVideoPlaying() const override;
    bool IsBannerShowing() const override;
    bool IsRewardedAdReadyDontUse() const override;
    bool IsInterstitialAdReadyDontUse() const override;
    void Init() override;
    Task<ShowResult> ShowVideo(AdType type, std::optional<AdPlacement> placementNullable,
                               std::string sourceEvent, float maxDelay,
                               std::function<void()> beforeShowCallback, bool dryRun) override;
    /// Before `Init` it answers true, and the banner is offered to the ads manager once it has loaded.
    bool ShowBanner(const std::string& sourceEvent) override;
    void HideBanner(bool destroy) override;
    const Json& ExternalStats() const override { return externalStats_; }
    void SetExternalStats(const Json& stats) override { externalStats_ = stats; }
    Json GetEventData(AdType type, AdPlacement placement, const std::string& sourceEvent = {},
                      const Json& extra = {}) const override;
    void OnApplicationPause(bool) override {}
    void InitBannerAds() override { Abs_InitBannerAds(); }

protected:
    BaseAds(const std::string& name, bool isTestMode)
        : adsystem(name), serving_adsystem(name), testMode(isTestMode) {}

    /// Nothing when the SDK cannot tell.
    virtual std::optional<bool> IsActuallyShowingVideo() const = 0;
    virtual void Abs_DoInit() = 0;
    virtual void Abs_InterstitialPlacementRequired() = 0;
    virtual void Abs_DoShowBanner() = 0;
    virtual void Abs_DoHideBanner(bool destroy) = 0;
    virtual bool Abs_IsReadyInAdSystem(AdType type, AdPlacement placement) const = 0;
    virtual void Abs_DoShowVideo(AdType type, AdPlacement placement) = 0;
    virtual Json Abs_GetNotReadyEventData(AdType type) const = 0;
    virtual Json Abs_GetAdSystemCommonEventData() const = 0;
    virtual void Abs_InitBannerAds() = 0;

    void Base_AdLoading(AdType type, const std::optional<std::string>& placement_id);
    void Base_AdReady(AdType type);
    void Base_AdStart(AdType type) const;
    void Base_AdClick(AdType type) const;
    void Base_AdLeavingApp(AdType type) const;
    void Base_AdBannerFullscreenShow(AdType type) const;
    void Base_AdBannerFullscreenClose(AdType type) const;
    void Base_UserEarnedReward(const Reward& reward) const;
    /// These two end the running show; whoever awaits it resumes inside the call.
    void Base_AdFinishedAndClosed(AdType type, ShowResult result);
    void Base_AdLoadFailedError(AdType type, const std::string& message);
    void Base_AdPaidRevenue(AdType type, std::int64_t microValue, const std::string& currency,
                            int precision) const;
    void Base_AdAbort(AdType type) const;
    bool Base_IsReadyByState(AdType type) const;

    bool IsInitialized() const { return !states_.empty(); }
    bool IsShowing(AdType type) const { return StateOf(type).is_showing; }
    void MarkPlacementId(AdType type, AdPlacement placement, const std::string& placement_id);
    /// In the order in which they were first required.
    const std::vector<AdPlacement>& RequiredInterstitialPlacements() const {
        return requiredInterstitialPlacements_;
    }
    /// The event data of the type's last request.
    Json CurrentEventData(AdType type, const Json& extra = {}) const;
    /// Runs an SDK callback's handler and reports its failure as "ex.<place>", so that none reaches the SDK.
    static void RunHandler(const char* place, const std::function<void()>& handler);

private:
    /// A fresh state before `Init`.
    const State& StateOf(AdType type) const;
    Task<> CheckNetworkResponse();
    Task<ShowResult> StartShow(AdType type, const std::function<void()>& beforeShowCallback);
    void ReportNotReady(AdType type, float maxDelay);
    void ShowDelayedInterstitial();
    void ReportAndEndShow(AdType type, ShowResult result, const std::function<void()>& report);
    void EndShow(AdType type, ShowResult result);

    AdPlacement lastRequiredAdPlacement_ = AdPlacement::None;
    AdType lastType_ = AdType::None;
    std::vector<AdPlacement> requiredInterstitialPlacements_;
    Json externalStats_;
    /// Empty until `Init`.
    std::map<AdType, State> states_;
    /// Whether a banner was asked for before `Init`.
    bool bannerShowRequested_ = false;
};
