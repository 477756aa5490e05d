#pragma once

#include <string>

#include "content/kit/buttons.h"
#include "screens/windows/meta_button.h"

namespace Kit {

/// The caption of an offer's button, and the ways to pay that it starts with.
struct OfferTerms {
    std::string text = {};
    bool allowFree = false;
    bool allowAd = false;
    bool allowCoins = false;
    int coinsAmount = 0;
};

/// A button with `OnClick` like any other; its `icon` is the video's and its `label` the free mode's.
struct MetaButtonParts : ButtonParts {
    MetaButton& meta;
};

/// A green button that shows its text alone, its text beside a video, or a coin and the price.
MetaButtonParts AddMetaButton(GameObject& parent, std::string name, const Box& box, const OfferTerms& terms);

/// A yellow button with a video and a text, which is greyed out while no video is to be had.
ButtonParts AddVideoButton(GameObject& parent, std::string name, const Box& box, std::string text);

}  // namespace Kit
