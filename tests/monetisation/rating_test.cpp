/*
 * Checks when the game asks for a rating, which dialogs it goes through and which answers end the
 * asking. `BeginWithRules` turns off the other limits so that a test exercises only the rules it
 * passes; wins, levels and play time are then fed in until `CheckShouldShowRatingsRequest` agrees.
 * That check only reports that a request is due, and the test itself opens the dialog.
 */
#include "monetisation/store_review_system.h"
#include "monetisation_test.h"
#include "services/lifecycle/game_central.h"

using testing::ElementsAre;
using testing::SizeIs;

class RatingTest : public MonetisationTest {
protected:
    /// Starts with only those rating rules.
    void BeginWithRules(const Json& rules) {
        Json config = {{"rating_ask_first", false},
                       {"rating_gametime_minimum_mn", 0},
                       {"rating_gametime_interval_mn", 0},
                       {"rating_level_minimum", 0}};
        config.update(rules);
        Begin(config);
    }

    static StoreReviewSystem& Rating() { return StoreReviewSystem::instance(); }
    static Task<bool> Force() { return Rating().RequestRatingIfNeeded(std::nullopt, true); }

    /// Wins levels until the rules want to ask, and gives how many it took; 0 when they never do.
    static int WinsUntilDue() {
        // Raises the win event directly, without playing a level. Counting starts at 1, so 0 can
        // stand for "never within 20 wins".
        for (int wins = 1; wins <= 20; ++wins) {
            GameCentral::instance().OnLevelWon.Raise();
            if (Rating().CheckShouldShowRatingsRequest()) return wins;
        }
        return 0;
    }
};

TEST_F(RatingTest, TheWinsNeededDependOnTheAdsWatched) {
    // Entries read as wins, then ads watched: 3 wins with no ad, 5 after one ad, and 8 beyond
    // that.
    BeginWithRules({{"rating_wins_ads3", "3_0|5_1|8"}});
    for (const int needed : {3, 5, 8}) {
        EXPECT_EQ(WinsUntilDue(), needed);
        // Starts the count of wins afresh. Without it the second round would be due after 2 more
        // wins, 3 + 2, instead of 5.
        Rating().UserMessageShown();
        Ads().ShowVideoRewarded("test").Forget();
        SkipVideo();
    }
}

TEST_F(RatingTest, QuickWinsAskOnceASessionAndWithoutTheEnjoyQuestion) {
    BeginWithRules({{"rating_quick", 2}, {"rating_ask_first", true}});
    EXPECT_EQ(WinsUntilDue(), 2);
    const Task<bool> rated = Rating().RequestRatingIfNeeded();
    EXPECT_TRUE(Busy());
    // The rating dialog is open straight away, although `rating_ask_first` is on.
    EXPECT_TRUE(Rating().RatingDialogOpen());
    Choose("ReviewLaterBtn");
    EXPECT_FALSE(Outcome(rated));
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(Rating().RatingDialogOpen());
    EXPECT_THAT(BagValues("store_rating.dialog_closed", "action"), ElementsAre("Postpone"));
    // Even a postponement uses up the quick request: 20 more wins bring no other.
    EXPECT_EQ(WinsUntilDue(), 0);
}

TEST_F(RatingTest, LevelsAndPlayTimeRipenAtTheirIntervals) {
    BeginWithRules(
        {{"rating_level_minimum", 10}, {"rating_level_interval", 5}, {"rating_gametime_interval_mn", 0.05}});
    std::vector<int> ripe;
    for (int level = 1; level <= 21; ++level) {
        Infra().ActiveLevelNumFlat.SetValue(level);
        if (Rating().CheckShouldShowRatingsRequest()) ripe.push_back(level);
    }
    EXPECT_THAT(ripe, ElementsAre(5, 10, 15, 20));

    // Level 21 is not due by its number, so what makes it due now is play time: 0.05 minutes are 3
    // seconds.
    RunSeconds(3);
    EXPECT_TRUE(Rating().CheckShouldShowRatingsRequest());
    // A minimum of one minute holds the request back again, since the game has run for far less.
    Conf().rating_gametime_minimum_mn = 1;
    EXPECT_FALSE(Rating().CheckShouldShowRatingsRequest());
    Rating().Request(false, true);
    EXPECT_FALSE(Rating().CheckIfConditionsAreRipeToAskForRatingNow());
}

TEST_F(RatingTest, AYesToTheEnjoyQuestionLeadsToTheDialogAndARatingEndsTheAsking) {
    BeginWithRules({{"rating_ask_first", true}, {"rating_ask_text", "enjoy"}});
    const Task<bool> rated = Force();
    Actions::Until("Are you enjoying Quillomar?");
    Choose("yes");
    Choose("ReviewRateBtn");
    EXPECT_TRUE(Outcome(rated));

    // Once rated, even a forced request is refused, and it is reported as blocked. The enjoy
    // question is not shown a second time either, as the last count tells.
    EXPECT_FALSE(Outcome(Force()));
    EXPECT_THAT(Bags("store_rating.blocked"), SizeIs(1));
    EXPECT_THAT(Bags("store_rating.ask_first_show"), SizeIs(1));
}

TEST_F(RatingTest, ANoToTheEnjoyQuestionStopsAllAsking) {
    BeginWithRules({{"rating_ask_first", true}, {"rating_ask_text", "devs"}, {"rating_wins_ads3", "1"}});
    ASSERT_EQ(WinsUntilDue(), 1);
    const Task<bool> rated = Rating().RequestRatingIfNeeded();
    // Declines the enjoy question, so the rating dialog is not reached, and later wins no longer
    // make a request due.
    Choose("Later");
    EXPECT_FALSE(Outcome(rated));
    EXPECT_EQ(WinsUntilDue(), 0);
}

TEST_F(RatingTest, OnlyARefusalOfAnUnaskedForDialogIsFinal) {
    BeginWithRules(Json::object());
    Rating().ManualRequestRating();
    Choose("No Thanks");
    // Despite its name, the check gives true while asking is still allowed: turning down a dialog
    // the player opened leaves it so, refusing the automatic one does not.
    EXPECT_TRUE(Rating().CheckReasonWhyWeArentAllowedToShowRatingRequest());
    Rating().AutoRequestRating();
    Choose("ReviewRefuseBtn");
    EXPECT_FALSE(Rating().CheckReasonWhyWeArentAllowedToShowRatingRequest());
}

TEST_F(RatingTest, ADialogThatNeverAppearsFreesTheScreen) {
    LaunchSettings::Set("review_fault", "show_error");
    BeginWithRules(Json::object());
    // The task has to end by itself, as there is no dialog to press a button in; the closing is
    // still reported, with the action "unknown".
    EXPECT_FALSE(Outcome(Force()));
    EXPECT_FALSE(Busy());
    EXPECT_THAT(BagValues("store_rating.dialog_closed", "action"), ElementsAre("unknown"));
}
