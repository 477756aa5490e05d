/*
 * Passes the rating request on to the store review system, waits for it and closes.
 */
#include "screens/windows/rate_us_canvas.h"

#include "monetisation/store_review_system.h"

Task<> RateUsCanvas::ClickRate() {
    co_await EndWith(Showing());
    co_await StoreReviewSystem::instance().RequestRatingIfNeeded();
    Close(false);
}
