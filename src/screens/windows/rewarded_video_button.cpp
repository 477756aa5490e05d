/*
 * Picks between free, video and unavailable for one button, after asking whether a video can be
 * offered.
 */
#include "screens/windows/rewarded_video_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "screens/windows/video_offer.h"

Task<> RewardedVideoButton::Refresh() {
    const bool hasVideo = co_await CanOfferVideo(ValidateAdInEditor);
    const bool byVideo = !AllowFree && AllowAd && hasVideo;
    // TextOnly also covers the unavailable case, in which the button is not interactable.
    ClickedMode = byVideo ? MetaButtonMode::Ad : MetaButtonMode::TextOnly;
    BtnText->text = AllowFree ? FreeText : byVideo ? AdText : UnavailableText;
    Button->interactable = AllowFree || byVideo;
    if (BtnImage) BtnImage->GetObject().SetActive(byVideo);
}
