#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "screens/windows/meta_button_mode.h"

class Button;
class Image;
class Label;

/// The button of an offer that is free or costs a rewarded video; it cannot be pressed when neither applies.
class RewardedVideoButton final : public Component {
public:
    bool AllowFree = false;
    std::string FreeText = "FREE";
    bool AllowAd = false;
    std::string AdText = "FREE";
    std::string UnavailableText = "unavailable";
    Ref<::Button> Button;
    Ref<Label> BtnText;
    /// The video's icon; optional.
    Ref<Image> BtnImage;
    /// Without it, editor mode takes a video as available.
    bool ValidateAdInEditor = false;
    MetaButtonMode ClickedMode = MetaButtonMode::TextOnly;

    Task<> Refresh();

    void OnEnable() override { Refresh().Forget(); }
};
