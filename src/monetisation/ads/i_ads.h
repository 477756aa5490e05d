#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "monetisation/ad_type.h"

/// A source of ads: one network's adapter, or a chain of adapters.
class IAds {
public:
    virtual ~IAds() = default;

    /// When the last video closed, in seconds on the time base.
    virtual float LastVideoEndTime() const = 0;
    virtual bool IsVideoPlaying() const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual bool IsRewardedAdReadyDontUse() const = 0;
    virtual bool IsInterstitialAdReadyDontUse() const = 0;

    virtual void Init() = 0;

    /// Finishes when the video has closed or failed. A dry run gives `Finished` for a video that is ready.
    /// An interstitial that is not ready fails at once, but still shows if it loads in `maxDelay` seconds.
    virtual Task<ShowResult> ShowVideo(AdType type, std::optional<AdPlacement> placement,
                                       std::string sourceEvent, float maxDelay,
                                       std::function<void()> callbackBeforeShow, bool dryRun) = 0;
    virtual bool ShowBanner(const std::string& sourceEvent) = 0;
    virtual void HideBanner(bool destroy) = 0;

    /// Properties that every ad event carries.
    virtual const Json& ExternalStats() const = 0;
    virtual void SetExternalStats(const Json& stats) = 0;
    /// The property bag of an ad event; null before `Init`. `sourceEvent` defaults to the last request's.
    virtual Json GetEventData(AdType type, AdPlacement placement, const std::string& sourceEvent = {},
                              const Json& extra = {}) const = 0;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void InitBannerAds() = 0;
};
