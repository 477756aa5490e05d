#include "screens/windows/video_offer.h"

#include "platform/platform.h"

Task<bool> CanOfferVideo(bool validateInEditor) {
    if (Platform::IsEditor() && !validateInEditor) co_return true;
    co_return true;  // LATER(shop)
}
