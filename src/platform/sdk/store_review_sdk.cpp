/*
 * Stands in for the store's rating prompt with a sheet of four choices. `RequestRating` opens the
 * sheet and a coroutine hands the chosen action to the callback. Whether to ask again is a stored
 * preference, which `CanRequestRating` consults and `DisableRatingRequest` sets.
 */
#include "platform/sdk/store_review_sdk.h"

#include <utility>

#include "platform/preferences.h"
#include "platform/sdk/stand_ins/fault.h"
#include "platform/system_sheet.h"

namespace {

constexpr char kDisabledKey[] = "store_review.disabled";

StandInFault Fault() {
    return ReadStandInFault("review_fault");
}

void AddChoice(SystemSheet& sheet, RatingUserAction action, std::string name, std::string caption) {
    // The action travels through the sheet as its number, and `AwaitAnswer` casts it back.
    sheet.AddChoice(static_cast<int>(action), std::move(name), std::move(caption),
                    action == RatingUserAction::Rate ? SheetButtonLook::Accent : SheetButtonLook::Plain);
}

SystemSheet& OpenDialog(const RatingDialogContent& content) {
    SystemSheet& sheet = SystemSheet::Open("ReviewDialog");
    sheet.AddNote("Test review: nothing is sent");
    sheet.AddTitle("Rate this game");
    sheet.AddText("If you enjoy playing, would you take a moment to say so?");
    AddChoice(sheet, RatingUserAction::Postpone, "ReviewLaterBtn", "Later");
    AddChoice(sheet, RatingUserAction::Rate, "ReviewRateBtn", "Rate");
    sheet.AddNote("Not your kind of game?");
    AddChoice(sheet, RatingUserAction::Refuse, "ReviewRefuseBtn", content.refuseButtonText);
    AddChoice(sheet, RatingUserAction::Feedback, "ReviewFeedbackBtn", "Feedback");
    return sheet;
}

class DesktopStoreReviewSdk final : public StoreReviewSdk, public Object {
public:
    bool CanRequestRating() const override {
        // `show_error` still counts as available, so a caller can meet a request that is allowed
        // but shows no dialog.
        const bool available = Fault() == StandInFault::None || Fault() == StandInFault::ShowError;
        return available && Preferences::GetInt(kDisabledKey) == 0;
    }

    void RequestRating(const RatingDialogContent& content,
                       std::function<void(RatingUserAction)> onAction) override {
        // Returns without calling `onAction`, so a caller must not count on an answer. The stored
        // preference is not checked here.
        if (dialog_ || Fault() != StandInFault::None) return;
        dialog_ = OpenDialog(content);
        AwaitAnswer(std::move(onAction)).Forget();
    }

    // Nothing here resets `dialog_`; this relies on the reference turning empty once the sheet is
    // gone.
    bool IsDialogOnScreen() const override { return static_cast<bool>(dialog_); }

    void PerformDefaultAction(RatingUserAction action) override {
        // `RequestRating` does not call this, so a callback that wants the choice remembered has
        // to do so.
        if (action == RatingUserAction::Rate || action == RatingUserAction::Refuse) DisableRatingRequest();
    }

    void DisableRatingRequest() override { Preferences::SetInt(kDisabledKey, 1); }

private:
    Task<> AwaitAnswer(std::function<void(RatingUserAction)> onAction) {
        onAction(static_cast<RatingUserAction>(co_await dialog_->Answer()));
    }

    Ref<SystemSheet> dialog_;
};

}  // namespace

const char* ToString(RatingUserAction action) {
    constexpr const char* kNames[] = {"Refuse", "Postpone", "Feedback", "Rate"};
    // Indexed by the enum's number, so the names must keep the order `Refuse` = 0 to `Rate` = 3.
    return kNames[static_cast<int>(action)];
}

std::unique_ptr<StoreReviewSdk> StoreReviewSdk::CreateDesktop() {
    return std::make_unique<DesktopStoreReviewSdk>();
}
