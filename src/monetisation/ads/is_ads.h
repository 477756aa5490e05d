#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "monetisation/ads/base_ads.h"

/// The adapter over the ad-mediation SDK, letter "I" of an ad source. It serves videos and the banner.
class ISAds final : public BaseAds {
public:
    /// The run's one adapter, once an ad source has named it.
    static inline std::shared_ptr<ISAds> Instance;

    explicit ISAds(bool isTestMode) : BaseAds("ISAds", isTestMode) {}

    /// The placement name or, in demand-only mode, the instance id.
    static std::optional<std::string> GetAdunitID(AdType type, AdPlacement placement);

    void OnApplicationPause(bool pauseStatus) override;

private:
    std::optional<bool> IsActuallyShowingVideo() const override { return std::nullopt; }
    void Abs_DoInit() override;
    void Abs_InterstitialPlacementRequired() override {}
    void Abs_DoShowBanner() override;
    void Abs_DoHideBanner(bool destroy) override;
    bool Abs_IsReadyInAdSystem(AdType type, AdPlacement placement) const override;
    void Abs_DoShowVideo(AdType type, AdPlacement placement) override;
    Json Abs_GetNotReadyEventData(AdType) const override { return {}; }
    Json Abs_GetAdSystemCommonEventData() const override { return {}; }
    void Abs_InitBannerAds() override { PrepBanner(); }

    void PrepInterstitial();
    void PrepRewarded();
    void PrepBanner();
    Task<> KeepBannerHidden();

    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler);
    void ListenToInterstitials();
    void ListenToRewardedVideos();
    void ListenToBanner();
    void OnRewardedAvailabilityChanged(bool ready);
    void OnRewardedOpened();
    void OnRewardedClosed();
    /// Not subscribed: an SDK that raises these raises opened and closed as well.
    void OnRewardedStarted() { OnRewardedOpened(); }
    void OnRewardedEnded() { OnRewardedClosed(); }

    bool rewardAchieved_ = false;
    bool bannerReady_ = false;
    /// Whether the banner should be on screen.
    bool bannerShowing_ = false;
    bool bannerAdsInitialized_ = false;
    /// Whether the banner's load was asked for before the SDK could be started.
    bool bannerLoadDeferred_ = false;
};
