#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/ads/i_ads.h"

class BaseAds;

/// How the adapters of a chain share the work.
enum class AdsMode {
    /// "RR_": they take turns.
    RoundRobin = 0,
    /// "QD_": the first serves whenever it can.
    BackFill = 1,
    /// "AL_": whichever serves the first request serves all the others.
    Alt = 2,
    /// "MD_": only the first is asked.
    Mediation = 3,
};

/// A chain of adapters that picks one for each request.
class MetaAds final : public IAds {
public:
    /// The mode that an ad source's prefix names; nothing for a source that is no chain.
    static std::optional<AdsMode> ModeOf(const std::string& ads_source);

    /// `ads_source` is the prefix, a letter for each adapter and an optional "_B".
    /// Throws for an unknown letter, or for none.
    MetaAds(bool testMode, const std::string& ads_source, AdsMode mode);

    /// Makes the next adapter the current one.
    void Rotate();
    /// Rotates until the current adapter has that type ready, at most once round.
    void RotateIfNotReady(AdType type);

    float LastVideoEndTime() const override;
    bool IsVideoPlaying() const override;
    bool IsBannerShowing() const override;
    bool IsRewardedAdReadyDontUse() const override;
    bool IsInterstitialAdReadyDontUse() const override;
    void Init() override;
    /// The serving adapter's own placement replaces the given one.
    Task<ShowResult> ShowVideo(AdType type, std::optional<AdPlacement> placement, std::string sourceEvent,
                               float maxDelay, std::function<void()> beforeShowCallback,
                               bool dryRun) override;
    bool ShowBanner(const std::string& sourceEvent) override;
    void HideBanner(bool destroy) override;
    const Json& ExternalStats() const override { return externalStats_; }
    void SetExternalStats(const Json& stats) override;
    Json GetEventData(AdType type, AdPlacement placement, const std::string& eventSource = {},
                      const Json& extra = {}) const override;
    void OnApplicationPause(bool pauseStatus) override;
    void InitBannerAds() override;

private:
    IAds& currAds() const;
    BaseAds& currBaseAds() const { return *ads_all_[currIdx_]; }
    AdPlacement CurrentPlacement() const { return placements_.at(ads_all_[currIdx_]); }
    bool HasReady(bool (IAds::*isReady)() const, bool headHasAnswered) const;
    void MoveOnAfterRequest();

    std::vector<std::shared_ptr<BaseAds>> ads_all_;
    std::size_t currIdx_ = 0;
    Json externalStats_;
    AdsMode mode_;
    /// Keeps the adapters that `Alt` has dropped from `ads_all_`.
    std::map<std::shared_ptr<BaseAds>, AdPlacement> placements_;
};
