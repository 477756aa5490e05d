/*
 * Decides when the player is asked to rate the game and records what came of it. Start subscribes
 * to wins, finished ads, sessions and ready levels; the first two feed saved counters. A ready
 * level can lead to RequestRatingIfNeeded, which runs the checks, perhaps asks whether the player
 * enjoys the game and then opens the dialog through Request. The SDK answers by way of
 * OnUserAction, whose session flags supply the result when RunRatingDialog finishes. Start has to
 * run first, as it also parses the win rules.
 */
#include "monetisation/store_review_system.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "engine/core/time.h"
#include "foundation/async/async_utils.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/bootstrap/session_service.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/infra_state.h"
#include "foundation/state/vantrel_prefs.h"
#include "foundation/storage/json_optional.h"
#include "monetisation/ads_system.h"
#include "services/analytics/bag_value.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/lifecycle/game_central.h"
#include "ui/screens/busy_marker.h"
#include "ui/widgets/native_alert_util.h"

namespace {

/// Videos watched over all runs.
constexpr char kAdViewCount[] = "ad_view_count";
/// Wins since the player was last asked.
constexpr char kWinCount[] = "win_count";
constexpr char kAskFirstShown[] = "ask_first_shown";
// Saved from the answer to the enjoyment question; while rating_ask_first is on, a true value
// makes the checks refuse.
constexpr char kNotEnjoying[] = "ask_first_not_enjoying";

constexpr int kDialogPollMs = 100;

void Increment(const char* key) {
    VantrelPrefs::SetInt(key, VantrelPrefs::GetInt(key) + 1);
}

float GameScreenSec() {
    return SessionService::Instance().GameScreenTimeSec();
}

/// Logs why the player is not asked, and answers false.
bool Decline(const std::string& reason) {
    DebugX::Log("rating: " + reason);
    return false;
}

void ReportEnoughWins(int wins) {
    VantrelAnalytics::Info("store_rating.auto_wins",
                           {{"n_wins", wins}, {"n_ads", VantrelPrefs::GetInt(kAdViewCount)}});
}

/// Empty for a style that is not known.
std::string EnjoyQuestion(const std::string& style) {
    if (style == "rate") return "Would you like to rate this game?";
    if (style == "enjoy") return "Are you enjoying " + AppInfo::game_name + "?";
    if (style == "devs") {
        return "We are 2 passionate developers. You would help us a lot by rating this game :)";
    }
    return "";
}

}  // namespace

void StoreReviewSystem::Start() {
    SessionService::Instance().OnSessionStarted.Subscribe(*this, [this] { OnSessionStarted(); });
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] { OnLevelReady(); });
    GameCentral::instance().OnLevelWon.Subscribe(*this, [this] {
        Increment(kWinCount);
        ++win_count_since_session_start_;
    });
    AdsSystem::instance().OnAdFinished.Subscribe(*this, [] {
        DebugX::Log("rating: OnAdFinished");
        Increment(kAdViewCount);
    });
    ReadWinsPerAds();
}

// Rules are separated by bars and read as wins, underscore, ads; a lone number is the general
// requirement. "3_0|5_2|10" asks for 3 wins after no ads, 5 after two and 10 for other counts, and
// a repeated ad count keeps the last rule.
void StoreReviewSystem::ReadWinsPerAds() {
    const std::string& rules = RCBase::conf().rating_wins_ads3;
    if (rules.empty() || rules == "none") return;
    // From here on the dictionary exists, even if every rule turns out unreadable; left unset, it
    // makes HasWinsForAdsWatched decline.
    required_wins_views_dict_.emplace();
    for (const std::string& rule : StringExtensions::Split(rules, "|")) {
        const std::vector<std::string> numbers = StringExtensions::SplitOnce(rule, '_');
        const std::optional<int> wins = StringExtensions::ToInt(numbers.front());
        const std::optional<int> ads = StringExtensions::ToInt(numbers.back());
        if (!wins || !ads) {
            DebugX::LogError("rating: ignoring '" + rule + "' in rating_wins_ads3");
        } else if (numbers.size() == 2) {
            (*required_wins_views_dict_)[*ads] = *wins;
        } else {
            general_required_win_count_ = *wins;
        }
    }
}

void StoreReviewSystem::OnSessionStarted() {
    UserPerformedInnerRatingThisSession = false;
    UserWasShownRatingDialogThisSession = false;
    UserChoseToRateThisSession = false;
    UserChoseToRefuseThisSession = false;
    UserChoseToPostponeThisSession = false;
    UserChoseToGiveFeedbackThisSession = false;
    win_count_since_session_start_ = 0;
}

void StoreReviewSystem::OnLevelReady() {
    if (!OSUtils::IsIos()) return;
    // Never straight after an ad.
    const int adViewCount = AdsSystem::instance().AdViewCount();
    // An unchanged count means no ad since the previous ready level. With 4 then and 5 now the
    // request is skipped, and 5 is remembered, so the next level can ask.
    if (adViewCount == prevAdViewCount_) RequestRatingIfNeeded().Forget();
    prevAdViewCount_ = adViewCount;
}

// True means that nothing forbids asking, despite the name. A minimum of 2 minutes requires 120
// seconds of game time, and 0 turns that test off.
bool StoreReviewSystem::CheckReasonWhyWeArentAllowedToShowRatingRequest() const {
    const ConfigBase& conf = RCBase::conf();
    if (!StoreReviewSdk::Instance().CanRequestRating()) return Decline("can't request");
    if (conf.rating_ask_first && VantrelPrefs::GetBool(kNotEnjoying)) {
        return Decline("not asking again as player replied he is not enjoying the game");
    }
    if (conf.rating_gametime_minimum_mn > 0 && GameScreenSec() < conf.rating_gametime_minimum_mn * 60) {
        return Decline("not enough GameTime");
    }
    return true;
}

bool StoreReviewSystem::CheckIfConditionsAreRipeToAskForRatingNow() const {
    const ConfigBase& conf = RCBase::conf();
    const float sinceRequestSec = GameScreenSec() - lastRatingRequestGameScreenTime_.Value();
    if (conf.rating_gametime_interval_mn > 0 && sinceRequestSec >= conf.rating_gametime_interval_mn * 60) {
        return true;
    }
    if (conf.rating_level_minimum <= 0 || conf.rating_level_interval <= 0) return false;
    const int level = InfraState::Instance().ActiveLevelNumFlat.Value();
    return (level - conf.rating_level_minimum) % conf.rating_level_interval == 0;
}

// The refusals come first and overrule the rest. Elapsed time or level can then allow the request
// alone; the win rules are consulted only if they do not, with rating_quick choosing which rule
// applies.
bool StoreReviewSystem::CheckShouldShowRatingsRequest() {
    if (!CheckReasonWhyWeArentAllowedToShowRatingRequest()) return false;
    if (CheckIfConditionsAreRipeToAskForRatingNow()) return true;
    return RCBase::conf().rating_quick > 0 ? HasQuickWins() : HasWinsForAdsWatched();
}

bool StoreReviewSystem::HasQuickWins() const {
    // Request sets this flag and a new session clears it, which limits this route to one dialog
    // per session.
    if (UserWasShownRatingDialogThisSession) {
        return Decline("rating_quick > 0 and rating dialog already shown this sessions");
    }
    const int wins = win_count_since_session_start_;
    if (const int needed = RCBase::conf().rating_quick; wins < needed) {
        return Decline(fmt::format("win_count_since_session_start < rating_quick. {} < {}", wins, needed));
    }
    ReportEnoughWins(wins);
    return true;
}

bool StoreReviewSystem::HasWinsForAdsWatched() const {
    if (!required_wins_views_dict_) return Decline("required_wins_views_dict is null");
    const int ads = VantrelPrefs::GetInt(kAdViewCount);
    DebugX::Log(fmt::format("rating: prefs_cumulative_ad_view_count: {}", ads));

    const auto rule = required_wins_views_dict_->find(ads);
    // The ad count has to match a rule exactly: with rules for 0 and 2 ads, a player with 1 or 3
    // falls under the general requirement.
    const int needed = rule == required_wins_views_dict_->end() ? general_required_win_count_ : rule->second;
    if (const int wins = VantrelPrefs::GetInt(kWinCount); wins < needed) {
        return Decline(fmt::format("prefs_win_count_since_last_nag < required_win_count_between_nags {} < {}",
                                   wins, needed));
    }
    ReportEnoughWins(needed);
    return true;
}

Task<bool> StoreReviewSystem::RequestRatingIfNeeded(std::optional<bool> ourDialog, bool force) {
    bool rated = false;
    try {
        UserWasPromptedForRatingJustNow = false;
        UserAskedIfTheyLikeThisGameJustNow = false;
        lastOurDialog_ = ourDialog.value_or(RCBase::conf().rating_our_dialog);
        lastUserAction_.reset();
        // The check stands before force so that its reasons are logged even for a forced request.
        // Force skips these checks, but not the enjoyment question or the SDK test in Request.
        if (!CheckShouldShowRatingsRequest() && !force) co_return false;

        const bool askFirst = RCBase::conf().rating_ask_first && RCBase::conf().rating_quick <= 0 &&
                              !VantrelPrefs::GetBool(kAskFirstShown);
        if (askFirst && !co_await ShowDoYouLikeThisGameMessage()) co_return false;
        ratingDialogOpen_ = true;
        rated = co_await RunRatingDialog();
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("rating", failure);
    }
    ratingDialogOpen_ = false;
    co_return rated;
}

Task<bool> StoreReviewSystem::ShowDoYouLikeThisGameMessage() {
    const std::string question = EnjoyQuestion(RCBase::conf().rating_ask_text);
    // An unknown style ends the whole request, because the caller takes false as a reason to stop.
    if (question.empty()) co_return false;
    const bool plea = RCBase::conf().rating_ask_text == "devs";

    VantrelAnalytics::Info("store_rating.ask_first_show");
    // Saved before the answer is awaited, so closing the game with the alert open still counts as
    // having been asked.
    VantrelPrefs::SetBool(kAskFirstShown, true);
    UserAskedIfTheyLikeThisGameJustNow = true;
    UserMessageShown();

    const bool enjoys = co_await NativeAlertUtil::ShowTwoButtonAlert(
        "Thanks for playing", question, plea ? "Later" : "no", plea ? "Rate" : "yes");
    VantrelAnalytics::Info(enjoys ? "store_rating.ask_first_res_yes" : "store_rating.ask_first_res_no");
    VantrelPrefs::SetBool(kNotEnjoying, !enjoys);
    co_return enjoys;
}

Task<bool> StoreReviewSystem::RunRatingDialog() {
    const BusyMarker busy;
    // A blocked request returns before the win counter is cleared, so the wins collected so far
    // are kept.
    if (!Request(false, lastOurDialog_)) co_return false;
    UserMessageShown();
    const float start = Time::UnscaledNow();
    while (!lastOurDialog_ && StoreReviewSdk::Instance().IsDialogOnScreen()) {
        co_await AsyncUtils::DelayRealtimeMs(kDialogPollMs);
    }
    VantrelAnalytics::Info("store_rating.dialog_closed",
                           {{"stars", OrNull(lastStars_)},
                            {"action", lastUserAction_ ? ToString(*lastUserAction_) : "unknown"},
                            {"our_dialog", lastOurDialog_},
                            {"duration", BagValue(Time::UnscaledNow() - start)},
                            {"duration_req_rating", BagValue(Time::UnscaledNow() - startRequestRating_)}});
    co_return UserChoseToRateThisSession;
}

bool StoreReviewSystem::Request(bool manual, bool ourDialog) {
    // Stored ahead of the SDK test, so a blocked request also restarts the interval.
    lastRatingRequestGameScreenTime_.SetValue(GameScreenSec());
    const Json request = {{"manual", manual}, {"our_dialog", ourDialog}};
    if (!StoreReviewSdk::Instance().CanRequestRating()) {
        VantrelAnalytics::Info("store_rating.blocked", request);
        return false;
    }
    VantrelAnalytics::Info("store_rating.request", request);
    UserWasShownRatingDialogThisSession = true;
    UserWasPromptedForRatingJustNow = true;
    // With the game's own dialog the SDK is not asked to show one; only the star counter restarts
    // here.
    if (ourDialog) {
        starsSelectionNum_ = 0;
        return true;
    }

    startRequestRating_ = Time::UnscaledNow();
    RatingDialogContent content;
    if (manual) content.refuseButtonText = "No Thanks";
    // The answer can come after this object is gone, which is why the callback holds a Ref and
    // tests it.
    StoreReviewSdk::Instance().RequestRating(content, [self = Ref(*this), manual](RatingUserAction action) {
        if (self) self->OnUserAction(action, manual);
    });
    return true;
}

// Goes straight to Request, past the checks, and leaves the win counter as it is.
void StoreReviewSystem::AutoRequestRating() {
    Request(false, RCBase::conf().rating_our_dialog);
}

void StoreReviewSystem::ManualRequestRating() {
    Request(true, RCBase::conf().rating_our_dialog);
}

void StoreReviewSystem::UserMessageShown() {
    // The saved wins start again from zero, so the win requirement has to be met anew.
    VantrelPrefs::SetInt(kWinCount, 0);
}

void StoreReviewSystem::OnUserAction(RatingUserAction action, bool manual) {
    using enum RatingUserAction;
    lastUserAction_ = action;
    // The flags accumulate over the session: a player who postpones and later rates has both set.
    UserChoseToRefuseThisSession |= action == Refuse;
    UserChoseToPostponeThisSession |= action == Postpone;
    UserChoseToGiveFeedbackThisSession |= action == Feedback;
    UserChoseToRateThisSession |= action == Rate;
    lastStars_.reset();
    VantrelAnalytics::Info("store_rating.action_" + StringExtensions::ToLower(ToString(action)),
                           {{"stars", OrNull(lastStars_)}, {"our_dialog", lastOurDialog_}});

    // A player who opened the dialog and backed out has not asked never to see it again.
    StoreReviewSdk::Instance().PerformDefaultAction(manual && action == Refuse ? Postpone : action);
    if (action == Feedback) StoreReviewSdk::Instance().DisableRatingRequest();
}

void StoreReviewSystem::RatingDialogCanvasOnOnStarsSelection(int stars) {
    UserPerformedInnerRatingThisSession = true;
    // The number is sent before it is raised, so the first selection in a dialog is reported as 0.
    VantrelAnalytics::Info("store_rating.stars_select",
                           {{"stars", stars}, {"sel_num", starsSelectionNum_}, {"our_dialog", true}});
    ++starsSelectionNum_;
}

void StoreReviewSystem::ReportStorePageButtonVisible(const Json& meta) {
    VantrelAnalytics::Info("store_rating.store_page_view", meta);
}

void StoreReviewSystem::OpenStoreReviewPage(const Json& meta) {
    VantrelAnalytics::Info("store_rating.store_page_click", meta);
    StoreReviewSdk::Instance().PerformDefaultAction(RatingUserAction::Rate);
    // Opening the page counts as rating for this session, though no dialog was involved.
    UserChoseToRateThisSession = true;
}
