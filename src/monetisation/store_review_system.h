#pragma once

#include <map>
#include <optional>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "foundation/bootstrap/singleton.h"
#include "foundation/state/state_property.h"
#include "platform/sdk/store_review_sdk.h"

/// Decides when to ask the player for a store rating, and asks.
class StoreReviewSystem final : public SingletonDontDestroy<StoreReviewSystem> {
public:
    // Cleared at the start of every request.
    bool UserWasPromptedForRatingJustNow = false;
    bool UserAskedIfTheyLikeThisGameJustNow = false;
    // Cleared at the start of every session.
    bool UserChoseToRateThisSession = false;
    bool UserChoseToRefuseThisSession = false;
    bool UserChoseToPostponeThisSession = false;
    bool UserChoseToGiveFeedbackThisSession = false;
    bool UserPerformedInnerRatingThisSession = false;
    bool UserWasShownRatingDialogThisSession = false;

    /// Whether a request is running.
    bool RatingDialogOpen() const { return ratingDialogOpen_; }

    /// Asks when the rules or `force` say so; true when the player has chosen to rate in this session.
    /// `ourDialog` defaults to the configuration's choice. Never throws.
    Task<bool> RequestRatingIfNeeded(std::optional<bool> ourDialog = {}, bool force = false);

    /// Whether the rules want the player asked now.
    bool CheckShouldShowRatingsRequest();
    /// True when asking is allowed at all; otherwise the reason is logged.
    bool CheckReasonWhyWeArentAllowedToShowRatingRequest() const;
    /// Whether the play-time interval or the level interval has come round.
    bool CheckIfConditionsAreRipeToAskForRatingNow() const;

    /// Asks without the rules; false when the store does not permit it.
    bool Request(bool manual, bool ourDialog);
    void AutoRequestRating();
    void ManualRequestRating();
    /// Restarts the count of wins since the player was last asked.
    void UserMessageShown();

    // For a rating dialog of the game's own.
    void RatingDialogCanvasOnOnStarsSelection(int stars);
    void ReportStorePageButtonVisible(const Json& meta);
    void OpenStoreReviewPage(const Json& meta);

    void Start() override;

private:
    void ReadWinsPerAds();
    void OnSessionStarted();
    void OnLevelReady();
    bool HasQuickWins() const;
    bool HasWinsForAdsWatched() const;
    Task<bool> ShowDoYouLikeThisGameMessage();
    Task<bool> RunRatingDialog();
    void OnUserAction(RatingUserAction action, bool manual);

    /// Game-screen seconds.
    FloatStateProperty lastRatingRequestGameScreenTime_{"rating.last_request_gametime"};
    int win_count_since_session_start_ = 0;
    /// The wins needed, by the number of ads watched.
    std::optional<std::map<int, int>> required_wins_views_dict_;
    int general_required_win_count_ = 99999;
    std::optional<RatingUserAction> lastUserAction_;
    bool lastOurDialog_ = false;
    std::optional<int> lastStars_;
    int starsSelectionNum_ = 0;
    int prevAdViewCount_ = 0;
    bool ratingDialogOpen_ = false;
    /// The unscaled time of the last native request.
    float startRequestRating_ = 0;
};
