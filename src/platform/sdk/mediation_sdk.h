#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "platform/sdk/sdk.h"

/// The ad-mediation SDK. In its demand-only mode videos are addressed by instance id.
class MediationSdk : public Sdk<MediationSdk> {
public:
    /// A placement name or an instance id; no placement name means the default placement.
    using AdUnit = std::optional<std::string>;
    /// Carries an error text or, for the demand-only events, an instance id.
    using TextEvent = Event<const std::string&>;
    /// Carries an instance id and an error text.
    using InstanceErrorEvent = Event<const std::string&, const std::string&>;

    /// Shows test ads and needs no network. The launch setting `mediation_fault` makes it fail.
    static std::unique_ptr<MediationSdk> CreateDesktop();

    Event<> InterstitialReady;
    TextEvent InterstitialLoadFailed;
    Event<> InterstitialShowSucceeded;
    TextEvent InterstitialShowFailed;
    Event<> InterstitialClicked;
    Event<> InterstitialClosed;

    TextEvent DemandOnlyInterstitialReady;
    InstanceErrorEvent DemandOnlyInterstitialLoadFailed;
    TextEvent DemandOnlyInterstitialOpened;
    InstanceErrorEvent DemandOnlyInterstitialShowFailed;
    TextEvent DemandOnlyInterstitialClicked;
    TextEvent DemandOnlyInterstitialClosed;

    Event<bool> RewardedAvailabilityChanged;
    TextEvent DemandOnlyRewardedLoaded;
    Event<> RewardedOpened;
    TextEvent RewardedShowFailed;
    Event<> RewardedClicked;
    /// With the reward's name and amount.
    Event<const std::string&, int> RewardedEarned;
    Event<> RewardedClosed;

    /// The banner is on screen as soon as it has loaded.
    Event<> BannerLoaded;
    TextEvent BannerLoadFailed;
    Event<> BannerClicked;
    Event<> BannerScreenPresented;
    Event<> BannerScreenDismissed;
    Event<> BannerLeftApplication;

    /// With the facts of the impression as a property bag.
    Event<const Json&> ImpressionSucceeded;

    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void InitDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const AdUnit& placementName) = 0;
    virtual void LoadDemandOnlyInterstitial(const AdUnit& instanceId) = 0;
    virtual bool IsDemandOnlyInterstitialReady(const AdUnit& instanceId) const = 0;
    virtual void ShowDemandOnlyInterstitial(const AdUnit& instanceId) = 0;

    /// Rewarded videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const AdUnit& placementName) = 0;
    virtual bool IsDemandOnlyRewardedVideoAvailable(const AdUnit& instanceId) const = 0;
    virtual void ShowDemandOnlyRewardedVideo(const AdUnit& instanceId) = 0;

    /// At the bottom of the screen, in the size that suits the device.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};
