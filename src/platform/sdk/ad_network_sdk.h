#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/sdk/sdk.h"

class GameObject;

/// One interstitial or rewarded video of the second ad network; good for a single show.
class NetworkAd {
public:
    virtual ~NetworkAd() = default;

    Event<> DidLoad;
    /// A load or a show failed, with the error text.
    Event<const std::string&> DidFailWithError;
    Event<> WillLogImpression;
    Event<> DidClick;
    Event<> DidClose;
    /// The ad's screen is gone, whether or not it was closed first.
    Event<> ActivityDestroyed;

    /// The events come only for as long as the host lives.
    virtual void Register(GameObject& host) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

/// The second ad network's SDK. An ad is disposed of by destroying it, which its own listeners may do.
class AdNetworkSdk : public Sdk<AdNetworkSdk> {
public:
    /// Shows test ads and needs no network. The launch setting `ad_network_fault` makes it fail.
    static std::unique_ptr<AdNetworkSdk> CreateDesktop();

    virtual void AddTestDevice(const std::string& deviceId) = 0;
    virtual std::unique_ptr<NetworkAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<NetworkAd> CreateRewardedVideo(const std::string& adUnitId) = 0;
};
