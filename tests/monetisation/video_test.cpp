/*
 * Plays rewarded and interstitial videos from request to close and checks the result, the counters
 * and the reported events, for each of two networks and then for special conditions. A request
 * starts a task that stays open while the video is up; WatchVideo or SkipVideo ends the video, and
 * Outcome then gives the result. Network faults go through LaunchSettings, and those that must
 * hold from the start are set before Begin.
 */
#include <stdexcept>

#include "engine/core/time.h"
#include "monetisation/ads/i_ads.h"
#include "monetisation_test.h"
#include "platform/preferences.h"
#include "platform/sdk/mediation_sdk.h"
#include "services/lifecycle/game_central.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Asks through GameCentral and not through Ads, so the answer is the game's decision to grant the
// reward and not just the result of the show.
Task<bool> AskForReward() {
    return GameCentral::instance().Game_Rewarded("revive");
}

/// Gives whether a second video was on offer at the very moment the first had ended.
Task<bool> WatchAndAskAgain() {
    // The result is dropped on purpose: only the moment matters. The next question runs as the
    // continuation of this one, before the test can drive further frames.
    co_await AskForReward();
    co_return co_await AdsSystem::instance().IsRewardedVideoAvailable();
}

}  // namespace

/// Runs once for each network.
class NetworkTest : public MonetisationTest, public testing::WithParamInterface<std::string> {
protected:
    void BeginWithFault(const std::string& fault) {
        // Each network reads its faults from a setting of its own. It is set before Begin, because
        // Begin already starts the network.
        LaunchSettings::Set(GetParam() == "I" ? "mediation_fault" : "ad_network_fault", fault);
        Begin({{"ads_source", GetParam()}});
    }
};

INSTANTIATE_TEST_SUITE_P(Ads, NetworkTest, testing::Values("I", "F"));

TEST_P(NetworkTest, OnlyAVideoWatchedToItsEndIsRewardedTimeAfterTime) {
    BeginWithFault("");
    // With game time standing still, the five videos must still open, close and answer, so nothing
    // on that path may wait for scaled time.
    Time::SetScale(0);
    for (const bool watch : {true, false, true, true, false}) {
        ASSERT_TRUE(Ads().IsRewardedVideoAvailable().Result());
        const Task<bool> granted = AskForReward();
        EXPECT_TRUE(Busy());
        watch ? WatchVideo() : SkipVideo();
        EXPECT_EQ(Outcome(granted), watch);
        EXPECT_FALSE(Busy());
    }
    // Rewarded videos do not count as interstitials, while "ads.finish" below is reported for all
    // five, the two skipped ones included.
    EXPECT_EQ(Ads().InterstitialViewsThisSession(), 0);
    EXPECT_EQ(Infra().WinCountSinceLastAd.Value(), 0);
    EXPECT_THAT(BagValues("ads.finish", "sourceEvent"), testing::AllOf(SizeIs(5), testing::Each("revive")));
}

TEST_P(NetworkTest, AnInterstitialRefusesASecondOneAndIsReloadedAfterItsClose) {
    BeginWithFault("");
    // The second round can only succeed if the close in the first has led to a new load.
    for (int round = 0; round < 2; ++round) {
        const auto show = Ads().ShowVideoInterstitial("test");
        // The overlapping request fails at once and leaves the running show alone, which still
        // ends as Finished.
        EXPECT_EQ(Ads().ShowVideoInterstitial("again").Result(), ShowResult::Failed);
        SkipVideo();
        EXPECT_EQ(Outcome(show), ShowResult::Finished);
    }
    EXPECT_THAT(BagValues("ads.overlapping", "overlap_source"), ElementsAre("state", "state"));
    EXPECT_THAT(BagValues("ads.finish", "ad_num"), ElementsAre(0, 1));
    EXPECT_THAT(BagValues("ads.finish", "level_num"), ElementsAre(1, 1));
}

TEST_P(NetworkTest, AShowErrorGrantsNothingAndFreesTheScreen) {
    BeginWithFault("show_error");
    EXPECT_FALSE(Outcome(AskForReward()));
    EXPECT_EQ(Outcome(Ads().ShowVideoInterstitial("test")), ShowResult::Failed);
    EXPECT_FALSE(Busy());
    // One error for the rewarded video and one for the interstitial.
    EXPECT_THAT(Bags("ads.error"), SizeIs(2));
    EXPECT_EQ(Ads().AdViewCount(), 0);
}

TEST_P(NetworkTest, WithoutFillNothingIsOnOfferButTheNetworkHasAnswered) {
    BeginWithFault("no_fill");
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable().Result());
    EXPECT_FALSE(AskForReward().Result());
    // The same wait brings a report in the next test, where the network stays silent. An answer
    // without an ad is still an answer.
    RunSeconds(6);
    EXPECT_THAT(Bags("ads.no_response"), IsEmpty());
}

TEST_P(NetworkTest, ANetworkThatNeverStartsIsReportedAndBlocksNothing) {
    BeginWithFault("never_starts");
    EXPECT_FALSE(AskForReward().Result());
    EXPECT_FALSE(Busy());
    RunSeconds(6);
    EXPECT_THAT(Bags("ads.no_response"), SizeIs(1));
}

using VideoTest = MonetisationTest;

TEST_F(VideoTest, WithTheBuiltInSettingsTheNextRewardIsOnOfferAsSoonAsOneEnds) {
    BeginWithBuiltInRules(1);
    const Task<bool> onOffer = WatchAndAskAgain();
    WatchVideo();
    EXPECT_TRUE(Outcome(onOffer));
    EXPECT_THAT(Bags("ads.overlapping"), IsEmpty());
}

TEST_F(VideoTest, OfflineARewardIsRefusedWithAnAlert) {
    Begin();
    LaunchSettings::Set("offline", true);
    const Task<bool> granted = AskForReward();
    // The request settles only after the alert is closed, so the button is chosen before Outcome
    // is read.
    Actions::Until("No Internet");
    Choose("OkBtn");
    EXPECT_FALSE(Outcome(granted));
}

TEST_F(VideoTest, AThrowDuringAShowLeavesTheNextShowPossible) {
    Begin();
    // The exception comes from inside the show. It must turn into a refusal and release the busy
    // state, or the second request would find the screen taken.
    Subscription faulty =
        Ads().OnVideoAdAboutToShow.Subscribe(*this, [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(AskForReward().Result());
    EXPECT_FALSE(Busy());
    EXPECT_THAT(Bags("ex.AdsStstem.ShowVideo"), SizeIs(1));

    faulty.Unsubscribe();
    const Task<bool> granted = AskForReward();
    WatchVideo();
    EXPECT_TRUE(Outcome(granted));
}

TEST_F(VideoTest, ADelayedInterstitialIsShownOnlyIfItLoadsInTime) {
    // Begin finds no ad to load, and the fault is then cleared so that the loads made by hand
    // below succeed.
    LaunchSettings::Set("mediation_fault", "no_fill");
    Begin();
    LaunchSettings::Set("mediation_fault", "");
    // The clock moves before the load, so the ad arrives that many seconds after the request. The
    // frames let the load and a waiting show run.
    const auto loadAfter = [](double seconds) {
        Time::ShiftWallClock(seconds);
        MediationSdk::Instance().LoadInterstitial();
        RunFrames(4);
    };

    // The request itself fails at once, but it may still be met for 10 seconds: the load after 4
    // shows the ad, the one after 12 comes too late.
    EXPECT_EQ(Ads().ShowVideoInterstitial("test", 10).Result(), ShowResult::Failed);
    loadAfter(4);
    // Closing an ad loads the next one. Without this fault the second request would find an ad
    // ready and have nothing to wait for.
    LaunchSettings::Set("mediation_fault", "no_fill");
    SkipVideo();
    LaunchSettings::Set("mediation_fault", "");

    EXPECT_EQ(Ads().ShowVideoInterstitial("test", 10).Result(), ShowResult::Failed);
    loadAfter(12);
    // A further load shows that the expired request is dropped and not merely postponed.
    loadAfter(0);
    EXPECT_FALSE(Shown("TestAd"));
    EXPECT_THAT(Bags("ads.show_delayed"), SizeIs(1));
    EXPECT_THAT(Bags("ads.not_ready_after_delay"), SizeIs(1));
}

TEST_F(VideoTest, ResumingShowsAnInterstitialUnlessTheScreenIsBusy) {
    Begin({{"ads_show_video_on_app_resume", true}});
    {
        // The marker lives to the end of this block, so the first resume meets a busy screen and
        // the second does not.
        const BusyMarker busy;
        GameCentral::instance().App_Resume();
    }
    EXPECT_FALSE(Ads().ads()->IsVideoPlaying());
    GameCentral::instance().App_Resume();
    EXPECT_TRUE(Ads().ads()->IsVideoPlaying());
}

TEST_F(VideoTest, InDemandOnlyModeInterstitialsGoByInstanceAndOnlyRegularRewardsExist) {
    Preferences::SetInt("game.is_demand_only", 1);
    Begin();
    const auto show = Ads().ShowVideoInterstitial("test");
    SkipVideo();
    EXPECT_EQ(Outcome(show), ShowResult::Finished);
    EXPECT_TRUE(Ads().IsInterstitialAdReadyDontUse());
    EXPECT_FALSE(Ads().IsRewardedAdReadyDontUse());
}

TEST_F(VideoTest, NothingLoadsBeforeConsentAndThenTheRequestedBannerAppears) {
    Begin({{"privacy_system", true}});
    EXPECT_FALSE(Ads().ads()->IsVideoPlaying());
    EXPECT_FALSE(Ads().IsBannerShowing());
    EXPECT_FALSE(Ads().IsInterstitialAdReadyDontUse());
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable().Result());
    EXPECT_FALSE(Shown("Test banner"));
    // No network has reported itself ready, so the refusals above come from waiting for consent.
    EXPECT_THAT(Bags("ads.ready"), IsEmpty());

    Actions::Until("CloseBtn");
    RunSeconds(0.5);
    Choose("CloseBtn");
    // The banner is not requested again here: the request made before consent is remembered and
    // met.
    Actions::Until("Test banner");
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable().Result());
}
