/*
 * Decides how an offer is paid for and dresses the button to match. Refresh runs ChooseMode, which
 * waits for the video check and then goes to Offer or GreyOut; both change the caption through
 * SetText, which also records ClickedMode for the click handlers.
 */
#include "screens/windows/meta_button.h"

#include <stdexcept>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "screens/windows/video_offer.h"
#include "ui/widgets/smart_button.h"

void MetaButton::Refresh() {
    ChooseMode().Forget();
}

SmartButton* MetaButton::SetText(MetaButtonMode mode, std::string text) {
    const Ref<GameObject> picked = AreaOf(mode);
    ClickedMode = mode;
    if (picked) {
        if (Label* label = picked->FindInChildren<Label>(Inactive::Include)) label->text = std::move(text);
    }
    // A mode without an area of its own still hides the other captions.
    for (const Ref<GameObject>& area : {AdTextArea, CoinTextArea, TextOnlyArea}) {
        if (area) area->SetActive(area == picked);
    }
    return smartButton.Get();
}

void MetaButton::SetUsed(std::string text) {
    // Ends a ChooseMode that is still waiting for the video check, which would otherwise light the
    // button up again.
    refreshes_.Renew();
    GreyOut(std::move(text));
}

void MetaButton::OnEnable() {
    if (RefreshOnEnable) Refresh();
}

Task<> MetaButton::ChooseMode() {
    co_await EndWith(refreshes_);
    const bool hasVideo = co_await CanOfferVideo(ValidateAdInEditor);
    if (AllowFree) {
        Offer(MetaButtonMode::TextOnly, Text);
    } else if (AllowAd && hasVideo) {
        Offer(MetaButtonMode::Ad, Text);
    } else if (AllowCoins) {
        Offer(MetaButtonMode::Coin, std::to_string(CoinsAmount));
    } else {
        GreyOut("unavailable");
    }
}

void MetaButton::Offer(MetaButtonMode mode, std::string text) {
    if (Button) Button->interactable = true;
    if (SmartButton* look = SetText(mode, std::move(text))) {
        look->SetMode(ButtonMode::CallToAction, ChangeBackground);
    }
}

void MetaButton::GreyOut(std::string text) {
    if (SmartButton* look = SetText(MetaButtonMode::TextOnly, std::move(text))) {
        look->SetMode(ButtonMode::Inactive);
    }
    // SetText has left ClickedMode at TextOnly, which also stands for free, so it is this flag
    // that marks the offer as closed.
    if (Button) Button->interactable = false;
}

Ref<GameObject> MetaButton::AreaOf(MetaButtonMode mode) const {
    switch (mode) {
        case MetaButtonMode::TextOnly:
            return TextOnlyArea;
        case MetaButtonMode::Ad:
            return AdTextArea;
        case MetaButtonMode::Coin:
            return CoinTextArea;
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("mode");
}
