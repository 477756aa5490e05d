/*
 * Imitates an ad network with locally played test ads. `Load` posts its outcome as an event, and
 * `Show` starts a routine that raises the impression, close and screen-gone events in that order.
 * The two share `loaded_`, which a load sets and a show uses up. The fault setting is read afresh
 * at each stage.
 */
#include "platform/sdk/ad_network_sdk.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/scene/game_object.h"
#include "platform/sdk/stand_ins/fault.h"
#include "platform/sdk/stand_ins/test_ad.h"

namespace {

StandInFault Fault() {
    return ReadStandInFault("ad_network_fault");
}

class DesktopNetworkAd final : public NetworkAd, public Object {
public:
    explicit DesktopNetworkAd(TestAd::Kind kind) : kind_(kind) {}

    void Register(GameObject& host) override { host_ = host; }

    void Load() override {
        // No event follows in this case, so the caller sees a load that never ends.
        if (Fault() == StandInFault::NeverStarts) return;
        Scheduler::Post(*this, [this] {
            // Without a living host the outcome is dropped and the ad stays unloaded.
            if (!host_) return;
            loaded_ = Fault() != StandInFault::NoFill;
            if (loaded_) return DidLoad.Raise();
            DidFailWithError.Raise(TestAd::kNoFillError);
        });
    }

    void Show() override { Play(*this).Forget(); }

private:
    /// Not a member routine, since a listener destroys the ad while this is still running.
    static Task<> Play(Ref<DesktopNetworkAd> ad) {
        // Copied now because a listener to `WillLogImpression` may destroy the ad before the video
        // needs the kind.
        const TestAd::Kind kind = ad->kind_;
        // The exchange comes first so that the load is spent even when the fault setting makes the
        // show fail. A second `Show` without a new `Load` therefore ends in the show error.
        const bool canShow = std::exchange(ad->loaded_, false) && Fault() != StandInFault::ShowError;
        // `Register` has to come before `Show`, since the host is dereferenced here.
        co_await EndWith(*ad->host_);
        co_await NextFrame();
        if (!ad) co_return;
        if (!canShow) co_return ad->DidFailWithError.Raise(TestAd::kShowError);
        ad->WillLogImpression.Raise();
        const bool watched = co_await TestAd::PlayVideo(kind);
        // On this network a close earns the reward, so a skipped rewarded video goes away without one.
        if (ad && (watched || kind == TestAd::Kind::Interstitial)) ad->DidClose.Raise();
        // Tested again because a `DidClose` listener may just have destroyed the ad.
        if (ad) ad->ActivityDestroyed.Raise();
    }

    TestAd::Kind kind_;
    Ref<GameObject> host_;
    bool loaded_ = false;
};

class DesktopAdNetworkSdk final : public AdNetworkSdk {
public:
    void AddTestDevice(const std::string&) override {}

    std::unique_ptr<NetworkAd> CreateInterstitial(const std::string&) override {
        return std::make_unique<DesktopNetworkAd>(TestAd::Kind::Interstitial);
    }

    std::unique_ptr<NetworkAd> CreateRewardedVideo(const std::string&) override {
        return std::make_unique<DesktopNetworkAd>(TestAd::Kind::Rewarded);
    }
};

}  // namespace

std::unique_ptr<AdNetworkSdk> AdNetworkSdk::CreateDesktop() {
    return std::make_unique<DesktopAdNetworkSdk>();
}
