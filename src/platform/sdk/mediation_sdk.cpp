/*
 * Plays the part of an ad network: load calls answer with ready or failed events, and show calls
 * run a test ad and raise the events of its course. Loads pass through `Answer`, which posts the
 * reply to the scheduler, or drops it while the SDK has not started. Shows are coroutines that
 * wait a frame, check readiness and the configured fault, then follow the ad to its close. The
 * fault setting is read anew at each of these decisions.
 */
#include "platform/sdk/mediation_sdk.h"

#include <functional>
#include <set>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/scene/game_object.h"
#include "platform/sdk/stand_ins/fault.h"
#include "platform/sdk/stand_ins/test_ad.h"

namespace {

StandInFault Fault() {
    return ReadStandInFault("mediation_fault");
}

bool HasFill() {
    return Fault() != StandInFault::NoFill;
}

class DesktopMediationSdk final : public MediationSdk, public Object {
public:
    void SetConsent(bool) override {}
    void SetUserId(const std::string&) override {}
    void OnApplicationPause(bool) override {}

    void Init(const std::string&) override {
        Start([this] { RewardedAvailabilityChanged.Raise(rewardedAvailable_); });
    }

    void InitDemandOnly(const std::string&, const std::vector<std::string>&) override {
        Start([this] {
            // Without fill the demand-only mode raises nothing here, whereas `Init` announces
            // `false`.
            if (rewardedAvailable_) DemandOnlyRewardedLoaded.Raise("0");
        });
    }

    void LoadInterstitial() override {
        Answer([this] {
            // Assigned in both cases, so a load without fill also takes back an earlier ready
            // state.
            interstitialReady_ = HasFill();
            if (interstitialReady_) return InterstitialReady.Raise();
            InterstitialLoadFailed.Raise(TestAd::kNoFillError);
        });
    }

    void LoadDemandOnlyInterstitial(const AdUnit& instanceId) override {
        Answer([this, instanceId] {
            if (!instanceId) return DemandOnlyInterstitialLoadFailed.Raise("", "No instance id");
            if (!HasFill()) return DemandOnlyInterstitialLoadFailed.Raise(*instanceId, TestAd::kNoFillError);
            // Kept per id: several instances can be ready at once, and showing one leaves the
            // others ready.
            readyInstances_.insert(*instanceId);
            DemandOnlyInterstitialReady.Raise(*instanceId);
        });
    }

    bool IsInterstitialReady() const override { return interstitialReady_; }
    bool IsDemandOnlyInterstitialReady(const AdUnit& id) const override {
        return id && readyInstances_.contains(*id);
    }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    bool IsDemandOnlyRewardedVideoAvailable(const AdUnit& id) const override {
        return id && rewardedAvailable_;
    }

    void ShowInterstitial(const AdUnit& placementName) override { PlayInterstitial(placementName).Forget(); }
    void ShowDemandOnlyInterstitial(const AdUnit& id) override {
        PlayDemandOnlyInterstitial(id.value_or("")).Forget();
    }
    void ShowRewardedVideo(const AdUnit& placementName) override { PlayRewarded(placementName).Forget(); }
    void ShowDemandOnlyRewardedVideo(const AdUnit& instanceId) override { PlayRewarded(instanceId).Forget(); }

    void LoadBanner() override {
        Answer([this] {
            if (!HasFill()) return BannerLoadFailed.Raise(TestAd::kNoFillError);
            // A repeated load replaces the strip on screen. The fill check comes first, so a
            // failed load leaves the old banner standing.
            DestroyBanner();
            banner_ = TestAd::CreateBanner();
            BannerLoaded.Raise();
        });
    }

    void DisplayBanner() override {
        if (banner_) banner_->SetActive(true);
    }

    void HideBanner() override {
        if (banner_) banner_->SetActive(false);
    }

    void DestroyBanner() override {
        HideBanner();
        // The member is emptied before the object is destroyed, so a second call, or one with no
        // banner loaded, does nothing.
        if (const Ref<GameObject> banner = std::exchange(banner_, nullptr)) banner->Destroy();
    }

private:
    void Start(std::function<void()> announceRewarded) {
        // Set at once and not in the posted reply, so that a load requested straight after `Init`
        // is already answered. With `never_starts` it is false, and neither the announcement nor
        // later loads raise an event.
        started_ = Fault() != StandInFault::NeverStarts;
        Answer([this, announceRewarded = std::move(announceRewarded)] {
            rewardedAvailable_ = HasFill();
            announceRewarded();
        });
    }

    /// An SDK that has not started stays silent.
    void Answer(std::function<void()> answer) {
        // Show calls do not come through here: with nothing loaded they still raise their failure
        // event.
        if (started_) Scheduler::Post(*this, std::move(answer));
    }

    static bool CanShow(bool loaded) { return loaded && Fault() != StandInFault::ShowError; }

    void ReportImpression(const char* adUnit, const AdUnit& placement) const {
        ImpressionSucceeded.Raise({{"adUnit", adUnit},
                                   {"adNetwork", "test"},
                                   {"placement", placement.value_or("")},
                                   {"revenue", 0}});
    }

    // The placement is taken by value because the coroutine runs on after the caller's string may
    // be gone.
    Task<> PlayInterstitial(AdUnit placementName) {
        // Readiness is used up before the first wait. A second show without a new load therefore
        // finds `false` and fails, even in the same frame, and a failed show costs the loaded ad
        // too.
        const bool loaded = std::exchange(interstitialReady_, false);
        co_await NextFrame();
        if (!CanShow(loaded)) co_return InterstitialShowFailed.Raise(TestAd::kShowError);
        InterstitialShowSucceeded.Raise();
        ReportImpression("interstitial", placementName);
        co_await TestAd::PlayVideo(TestAd::Kind::Interstitial);
        InterstitialClosed.Raise();
    }

    Task<> PlayDemandOnlyInterstitial(std::string instanceId) {
        // `erase` returns how many ids it removed, so 1 means this instance was loaded and 0 means
        // it was not, or was already shown.
        const bool loaded = readyInstances_.erase(instanceId) > 0;
        co_await NextFrame();
        if (!CanShow(loaded)) {
            co_return DemandOnlyInterstitialShowFailed.Raise(instanceId, TestAd::kShowError);
        }
        DemandOnlyInterstitialOpened.Raise(instanceId);
        ReportImpression("interstitial", instanceId);
        co_await TestAd::PlayVideo(TestAd::Kind::Interstitial);
        DemandOnlyInterstitialClosed.Raise(instanceId);
    }

    /// The next video is always at hand, so a button that asks right after the close can offer another.
    Task<> PlayRewarded(AdUnit placement) {
        co_await NextFrame();
        // Read after the wait and never used up, unlike the interstitial flags. Demand-only shows
        // also end up here, and so raise the same rewarded events, which carry no instance id.
        if (!CanShow(rewardedAvailable_)) co_return RewardedShowFailed.Raise(TestAd::kShowError);
        RewardedOpened.Raise();
        ReportImpression("rewarded_video", placement);
        // The reward comes before the close, so a handler of `RewardedClosed` can already know
        // whether it was earned. A skipped video yields `false` and raises the close alone.
        if (co_await TestAd::PlayVideo(TestAd::Kind::Rewarded)) RewardedEarned.Raise("Reward", 1);
        RewardedClosed.Raise();
    }

    bool started_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    std::set<std::string> readyInstances_;
    Ref<GameObject> banner_;
};

}  // namespace

std::unique_ptr<MediationSdk> MediationSdk::CreateDesktop() {
    return std::make_unique<DesktopMediationSdk>();
}
