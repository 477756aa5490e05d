/*
 * Asks the ad system for interstitials, rewarded videos and banners under changing rules, and
 * checks who is refused, which reason wins and what is reported under "ads.no_show". After Begin
 * or BeginWithBuiltInRules, a test changes the state that the rules read (Conf, Infra,
 * LaunchSettings, the wall clock) and asks Ads again. A refused show is settled at once, so its
 * Result is read directly. An accepted one stays open until SkipVideo or WatchVideo, and its
 * Outcome is read after that.
 */
#include <functional>

#include "engine/core/time.h"
#include "foundation/bootstrap/session_service.h"
#include "monetisation/iap_system.h"
#include "monetisation_test.h"

using enum AdType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ShowPolicyTest = MonetisationTest;

TEST_F(ShowPolicyTest, RefusalsComeInTheirOrderAndHitOnlyTheirTypes) {
    Begin();
    // This finished show is the one view that InterstitialViewsThisSession still gives at the end,
    // since the refusals in between add none.
    const auto first = Ads().ShowVideoInterstitial("first");
    SkipVideo();
    ASSERT_EQ(Outcome(first), ShowResult::Finished);

    // Every rule refuses at first; each row lifts the one that it has just met.
    IAPSystem::instance().SetMarkedAsPurchased("NoAds_p3");
    Infra().DisableAds.SetValue(true);
    Infra().AdsDisabledForNoConnectivity.SetValue("disabled");
    LaunchSettings::Set("offline", true);
    // A length of 0 is a pause that does not run out with time; the row "temp_disabled" ends it
    // with -1.
    Ads().TempDisableAds(0);
    Conf().ads_show_interstitial = false;
    Conf().ads_video_min_delay_sec = 500;
    Conf().ads_video_min_cooldown_sec = "500";
    Conf().ads_video_min_level_num = 1;
    Conf().ads_video_show_for_replayed_level = false;
    Conf().ads_video_min_level_wins = 1;

    // The order of the rows is the order in which the rules win: while several refuse, the first
    // one left is reported. An empty reason stands for a refusal that leaves no report.
    const struct {
        std::string reason;
        bool bannerAllowed;
        bool rewardedAllowed;
        std::function<void()> lift;
    } rules[] = {
        {"", false, false, [] { Conf().ads_show_interstitial = true; }},
        {"paid_no_ads", false, false, [] { Infra().PurchasedIAPs.Clear(); }},
        {"", false, false, [] { Infra().DisableAds.SetValue(false); }},
        {"disabled_no_connectivity", false, false,
         [] { Infra().AdsDisabledForNoConnectivity.SetValue("unknown"); }},
        {"no_internet", false, false, [] { LaunchSettings::Set("offline", false); }},
        {"temp_disabled", false, true, [] { Ads().TempDisableAds(-1); }},
        {"min_delay", true, true, [] { Conf().ads_video_min_delay_sec = 0; }},
        {"cooldown", true, true, [] { Time::ShiftWallClock(501); }},
        {"min_level", true, true, [] { Conf().ads_video_min_level_num = 0; }},
        {"level_shown", true, true, [] { Conf().ads_video_show_for_replayed_level = true; }},
        {"min_wins", true, true, [] { Infra().WinCountSinceLastAd.Add(1); }},
    };
    // BagValues gives every report so far, so the list grows by one for each row with a reason. As
    // the match is exact, it also shows that the two AllowedToShowAdNow calls, with true as their
    // last argument, report nothing.
    std::vector<Json> reported;
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.reason);
        EXPECT_EQ(Ads().ShowVideoInterstitial("test").Result(), ShowResult::Failed);
        EXPECT_EQ(Ads().AllowedToShowAdNow(Banner, "test", true), rule.bannerAllowed);
        EXPECT_EQ(Ads().AllowedToShowAdNow(VideoRewarded, "test", true), rule.rewardedAllowed);
        if (!rule.reason.empty()) reported.emplace_back(rule.reason);
        EXPECT_EQ(BagValues("ads.no_show", "reason"), reported);
        rule.lift();
    }
    EXPECT_TRUE(Ads().AllowedToShowAdNow(VideoInterstitial, "test", false));
    EXPECT_EQ(Ads().InterstitialViewsThisSession(), 1);

    // In the table this same minimum of 1 refused the source "test"; the source LEVEL_NEXT gets
    // past it.
    Conf().ads_video_min_level_num = 1;
    EXPECT_TRUE(Ads().AllowedToShowAdNow(VideoInterstitial, AdsSystem::LEVEL_NEXT, false));
}

TEST_F(ShowPolicyTest, CooldownsFollowTheLevelTheLastVideoAndTheOverride) {
    Begin({{"ads_video_min_cooldown_sec", "20"}, {"ads_video_min_cooldown_sec_after_rewarded", "90"}});
    const struct {
        const char* text;
        int level;
        float seconds;
    } cases[] = {
        {"2.5", 1, 2.5f}, {"60_30", 1, 60}, {"60_30", 11, 50}, {"60_30", 40, 30}, {"10_20_30", 1, 10}};
    for (const auto& [text, level, seconds] : cases) {
        // GetCooldownFrom is given only the text and takes the level from here. "60_30" gives 60
        // on level 1, 50 on level 11 and 30 on level 40, so it falls from the first number to the
        // second as levels go by.
        Infra().ActiveLevelNumFlat.SetValue(level);
        EXPECT_EQ(AdsSystem::GetCooldownFrom(text), seconds) << text << " on level " << level;
    }

    EXPECT_EQ(Ads().GetCooldown(), 20);
    // A rewarded video changes the cooldown from 20 to 90 even though it is skipped.
    Ads().ShowVideoRewarded("test").Forget();
    SkipVideo();
    EXPECT_EQ(Ads().GetCooldown(), 90);

    Ads().SetCooldownOverride(1001);
    Ads().SetCooldownOverride(5);
    // A banner is not held back by a plain cooldown, as the table above shows. Its refusal
    // therefore means that the overrides have paused ads as a whole.
    EXPECT_FALSE(Ads().ShowBanner("test"));
    EXPECT_THAT(BagValues("ads.no_show", "reason"), ElementsAre("temp_disabled"));
}

TEST_F(ShowPolicyTest, APauseEndsWithItsTimeOrWithTheSession) {
    Begin();
    // The length is in minutes: 0.05 is 3 seconds, so the pause still holds after 2.9 and is over
    // after 3.1.
    Ads().TempDisableAds(0.05f);
    RunSeconds(2.9);
    EXPECT_TRUE(Ads().IsTempDisabled());
    RunSeconds(0.2);
    EXPECT_FALSE(Ads().IsTempDisabled());

    Ads().TempDisableAds(0);
    EXPECT_TRUE(Ads().IsTempDisabled());
    SessionService::Instance().OnSessionStarted.Raise();
    EXPECT_FALSE(Ads().IsTempDisabled());
}

TEST_F(ShowPolicyTest, AnUnreadableCooldownRefusesTheAdAndTheLevelStillLoads) {
    Begin({{"ads_video_min_cooldown_sec", "soon"}});
    // Begin already asks for a banner, which meets the unreadable text. The exception is logged
    // there and does not reach the level's start.
    EXPECT_THAT(Bags("ex.AdsStstem.ShowBanner"), SizeIs(1));
    EXPECT_THAT(Bags("ex.Game_LevelStart"), IsEmpty());
    EXPECT_EQ(Ads().ShowVideoInterstitial("test").Result(), ShowResult::Failed);
    EXPECT_THAT(Bags("ex.AdsStstem.ShowVideo"), SizeIs(1));
}

TEST_F(ShowPolicyTest, BypassingShowsARefusedAdAndStillReportsTheRefusal) {
    Begin({{"ads_video_min_level_num", 9}});
    // The last argument is the bypass: the video plays, but the rules are still asked, which
    // leaves the one report checked below.
    const auto show = Ads().ShowVideo(VideoInterstitial, "admin", 0, true);
    WatchVideo();
    EXPECT_EQ(Outcome(show), ShowResult::Finished);
    EXPECT_THAT(BagValues("ads.no_show", "reason"), ElementsAre("min_level"));
}

TEST_F(ShowPolicyTest, WithAdsOffEvenBypassingFailsQuietly) {
    Begin({{"ads_enabled", false}});
    EXPECT_EQ(Ads().ShowVideo(VideoInterstitial, "admin", 0, true).Result(), ShowResult::Failed);
    EXPECT_FALSE(Ads().ShowBanner("admin"));
    Ads().DisableAdsForever();
    EXPECT_THAT(Bags("ex.AdsStstem.ShowVideo"), IsEmpty());
}

TEST_F(ShowPolicyTest, TheBuiltInRulesSpareFiveLevelsAndLeaveThreeMinutesBetweenInterstitials) {
    BeginWithBuiltInRules(12);
    // Takes the start-up delay out of the picture without simulating it.
    Conf().ads_video_min_delay_sec = 0;
    // Wins one level and gives whether an ad came between it and the next. The level is read
    // before the key press, because the end of the win is told by a higher number.
    const auto winShowsAd = [] {
        const int level = TheGame().PrettyLevelNum();
        const auto nextLevelIsUp = [level] {
            return TheGame().PrettyLevelNum() > level && Player().IsAlive();
        };
        Press(Key::Right);
        // A win may lead to an ad or straight to the next level, so the first wait ends with
        // either. The second wait then needs the ad closed.
        EXPECT_TRUE(RunUntil([&] { return Shown("TestAd") || nextLevelIsUp(); }));
        const bool shown = Shown("TestAd");
        if (shown) SkipVideo();
        EXPECT_TRUE(RunUntil(nextLevelIsUp));
        RunSeconds(0.5);
        return shown;
    };

    for (int level = 1; level <= 5; ++level) EXPECT_FALSE(winShowsAd()) << "level " << level;
    EXPECT_TRUE(winShowsAd());
    EXPECT_FALSE(winShowsAd());
    // 170 seconds leave the gap short of three minutes; the 10 below bring the shifts to 180.
    Time::ShiftWallClock(170);
    EXPECT_FALSE(winShowsAd());
    Time::ShiftWallClock(10);
    EXPECT_TRUE(winShowsAd());
}
