#pragma once

#include <map>
#include <memory>
#include <string>

#include "monetisation/ads/base_ads.h"
#include "platform/sdk/ad_network_sdk.h"

/// The adapter over the second ad network, letter "F" of an ad source. It has no banners, and replaces each
/// video with a fresh one after its show.
class FBAds final : public BaseAds {
public:
    /// The run's one adapter, once an ad source has named it.
    static inline std::shared_ptr<FBAds> Instance;

    explicit FBAds(bool isTestMode) : BaseAds("FBAds", isTestMode) {}

    /// Empty, with a warning, when the edition has no such ad unit.
    std::string GetAdunitID(AdType type, AdPlacement placement) const;

private:
    std::optional<bool> IsActuallyShowingVideo() const override { return std::nullopt; }
    void Abs_DoInit() override;
    void Abs_InterstitialPlacementRequired() override;
    void Abs_DoShowBanner() override {}
    void Abs_DoHideBanner(bool) override {}
    bool Abs_IsReadyInAdSystem(AdType type, AdPlacement placement) const override;
    void Abs_DoShowVideo(AdType type, AdPlacement placement) override;
    Json Abs_GetNotReadyEventData(AdType) const override { return {}; }
    Json Abs_GetAdSystemCommonEventData() const override { return {}; }
    void Abs_InitBannerAds() override {}

    void PrepInterstitial(AdPlacement placement);
    void PrepRewarded(AdPlacement placement);
    void Load(NetworkAd& ad, AdType type, AdPlacement placement, const std::string& id);
    void ListenTo(NetworkAd& ad, AdType type, AdPlacement placement);
    void OnActivityDestroyed(AdType type, AdPlacement placement);
    void ReplaceShownVideo(AdType type, AdPlacement placement, ShowResult result);

    std::map<AdPlacement, std::unique_ptr<NetworkAd>> interstitialAds_;
    std::unique_ptr<NetworkAd> rewardedVideoAd_;
    /// The host that the SDK's objects are registered with.
    Ref<GameObject> go_;
};
