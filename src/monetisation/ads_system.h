#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "monetisation/ad_type.h"
#include "services/lifecycle/i_game_system.h"

class BaseAds;
class IAds;

/// The one entry point for ads. Every request names its occasion in `sourceEvent`, passes the show policy and
/// goes to the ad source in use. With `ads_enabled` off the component is inert and refuses everything.
class AdsSystem final : public SingletonDontDestroy<AdsSystem>, public IGameSystem {
public:
    static constexpr char LEVEL_NEXT[] = "Level_Next";

    bool TestMode = false;
    /// Raised after every video show that did not fail.
    Event<> OnAdFinished;
    Event<> OnRewardedAdReadyChanged;
    /// Raised just before a video is handed to its network.
    Event<> OnVideoAdAboutToShow;
    Event<> OnBannerShown;
    Event<> OnBannerHidden;

    /// Starts the networks, once.
    void Init();

    /// Shows a video under the busy overlay; never throws. A dry run only tells whether it would be shown.
    /// An interstitial that is not ready fails at once, but still shows if it loads in `maxDelay` seconds.
    Task<ShowResult> ShowVideo(AdType type, std::string sourceEvent, float maxDelay = 0,
                               bool bypassSafeguards = false, bool dryRun = false);
    Task<ShowResult> ShowVideoInterstitial(std::string sourceEvent, float maxDelay = 0);
    /// For a reward, ask `GameCentral::Game_Rewarded` instead.
    Task<ShowResult> ShowVideoRewarded(std::string sourceEvent, float maxDelay = 0);
    Task<bool> ShowVideoDryRun(AdType type, std::string sourceEvent);
    Task<bool> IsRewardedVideoAvailable();

    /// The network's readiness alone, without the policy.
    bool IsRewardedAdReadyDontUse();
    bool IsInterstitialAdReadyDontUse();
    /// From now on raises `OnRewardedAdReadyChanged`, at most half a second late.
    void StartRewardedAdReadyPolling();

    int InterstitialViewsThisSession() const { return interstitialViewsThisSession_; }
    /// How many different levels had a video in this run.
    int AdViewCount() const { return static_cast<int>(levelsWithAdsShown_.size()); }
    static AdType GetAdType(const std::string& type);

    /// Has the networks load their banner.
    void InitBannerAds();
    bool ShowBanner(const std::string& sourceEvent);
    /// The banner is also destroyed when no more banners are allowed in this session.
    void HideBanner(bool destory = false);
    bool IsBannerShowing();

    /// Ends banners and interstitials for this install; rewarded videos stay.
    void DisableAdsForever();
    /// Pauses banners and interstitials: 0 until the next session, and a negative time lifts the pause.
    void TempDisableAds(float disable_minutes);
    bool IsTempDisabled() const;

    /// The switches that hold until they are changed. A refusal is logged or reported.
    bool AllowedToShowAdsForTheRestOfTheSession(AdType type, const std::string& sourceEvent, bool dryRun);
    /// The whole policy: those switches, and then the rules of the moment.
    bool AllowedToShowAdNow(AdType type, const std::string& sourceEvent, bool dryRun);
    /// A dry run's refusal is only logged.
    void Report_NoShow(AdType type, const std::string& sourceEvent, const std::string& reason, bool dryRun);

    /// Seconds from a video to the next interstitial; throws when a cooldown text is no number.
    float GetCooldown() const;
    /// "f" is f seconds; "a_b" is a seconds on level 1 and one less on each later level, down to b.
    static float GetCooldownFrom(const std::string& cd);
    /// Raises the lowest cooldown for the rest of the run, in seconds.
    void SetCooldownOverride(float cooldown);

    /// The configured ad source, replaced for good by a random allowed one when the country forbids it.
    std::string GetAdSource();
    /// The run's one adapter for a letter or name; throws for any other text.
    static std::shared_ptr<BaseAds> InstantiateActualAdSystem(const std::string& sysName);
    /// The single adapter or the chain that an ad source describes.
    std::shared_ptr<IAds> InstantiateMetaAdSystem(const std::string& sysName) const;
    /// Starts a switch when the ad source to use has changed; `source` names the cause.
    void CheckNewAdSource(const std::string& source);
    /// Builds and starts another ad source, which takes over once it has an interstitial ready.
    void ChangeAdSystem(const std::string& newSystem);
    /// The ad source in use, or null without ads. Reading it completes a pending switch.
    std::shared_ptr<IAds> ads();

    void App_Open() override;
    void App_GainFocus() override {}
    void App_LoseFocus() override {}
    void App_Pause() override {}
    void App_Resume() override;
    void App_Close() override {}
    void Game_Ready() override;
    void Level_Ready(bool show_ads = false) override;
    void Level_Start() override;
    void Level_Lost(const Json& stats) override;
    Task<> Level_Restart() override;
    void Level_InTrouble(int) override {}
    void Level_Won(const Json&) override {}
    void Level_Skipped() override {}
    Task<> Level_Next(bool show_ads = false) override;
    void Level_Quit() override {}
    void Level_Prev() override {}
    void Level_RecoverFromTrouble() override {}
    void Game_Complete() override {}
    /// True only for a video watched to its end.
    Task<bool> Game_Rewarded(std::string source) override;
    void Level_Load(int level_num) override;

    void OnPause(bool paused) override;

protected:
    void SingletonAwake() override;

private:
    void BeforeShowCallback() const { OnVideoAdAboutToShow.Raise(); }
    void CountVideo(AdType type);
    void UpdateExternalStats();
    Task<> PollRewardedAdReady();
    /// The reason to refuse an ad that the session allows, or null.
    const char* RefusalOfTheMoment(AdType type, const std::string& sourceEvent);

    int interstitialViewsThisSession_ = 0;
    bool lastKnownRewardedAdReadyStatus_ = false;
    bool initCalled_ = false;
    std::string currAdSource_;
    std::string newAdSource_;
    std::shared_ptr<IAds> currAds_;
    std::shared_ptr<IAds> newAds_;
    std::set<int> levelsWithAdsShown_;
    /// The unscaled time until which banners and interstitials are paused.
    float interstitialAdsDisabledTime_ = 0;
    std::optional<AdType> lastPlayedVideoType_;
    std::optional<float> cooldownOverride_;
};
