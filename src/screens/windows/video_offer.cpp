/*
 * The editor shortcut answers without touching the ad system; otherwise the ad system's answer is
 * passed on.
 */
#include "screens/windows/video_offer.h"

#include "monetisation/ads_system.h"
#include "platform/platform.h"

Task<bool> CanOfferVideo(bool validateInEditor) {
    if (Platform::IsEditor() && !validateInEditor) co_return true;
    co_return co_await AdsSystem::instance().IsRewardedVideoAvailable();
}
