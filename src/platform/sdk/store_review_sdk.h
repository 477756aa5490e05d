#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/sdk.h"

enum class RatingUserAction { Refuse = 0, Postpone = 1, Feedback = 2, Rate = 3 };

const char* ToString(RatingUserAction action);

struct RatingDialogContent {
    std::string refuseButtonText = "Never";
};

/// The store's rating dialog.
class StoreReviewSdk : public Sdk<StoreReviewSdk> {
public:
    /// A sheet that sends nothing anywhere. It asks no more once the player has rated or refused.
    static std::unique_ptr<StoreReviewSdk> CreateDesktop();

    virtual bool CanRequestRating() const = 0;
    /// Shows the dialog. The callback takes the place of the default behaviour for the answer.
    virtual void RequestRating(const RatingDialogContent& content,
                               std::function<void(RatingUserAction)> onAction) = 0;
    virtual bool IsDialogOnScreen() const = 0;
    virtual void PerformDefaultAction(RatingUserAction action) = 0;
    /// For good.
    virtual void DisableRatingRequest() = 0;
};
