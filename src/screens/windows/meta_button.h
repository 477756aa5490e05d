#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/game_object.h"
#include "screens/windows/meta_button_mode.h"

class Button;
class SmartButton;

/// The button of an offer. A refresh picks the first way to pay that is allowed and possible: nothing, a
/// rewarded video, coins.
class MetaButton final : public Component {
public:
    bool AllowAd = false;
    bool AllowCoins = false;
    bool AllowFree = false;
    /// The price that is shown; the click handler charges it.
    int CoinsAmount = 0;
    /// The caption of the free and the video mode.
    std::string Text;
    /// Whether a refresh also sets the button's picture.
    bool ChangeBackground = true;
    /// One caption for each mode, of which one is shown.
    Ref<GameObject> AdTextArea;
    Ref<GameObject> CoinTextArea;
    Ref<GameObject> TextOnlyArea;
    /// Without it, editor mode takes a video as available.
    bool ValidateAdInEditor = false;
    bool RefreshOnEnable = true;
    /// How a click is to be paid for.
    MetaButtonMode ClickedMode = MetaButtonMode::TextOnly;
    Ref<SmartButton> smartButton;
    Ref<::Button> Button;

    /// Chooses the mode once it is known whether there is a video, by the switches as they are then.
    void Refresh();
    /// Shows that mode's caption. Answers the smart button, or null without one.
    SmartButton* SetText(MetaButtonMode mode, std::string text);
    /// Greys the button out until the next `Refresh`; one that is under way is dropped.
    void SetUsed(std::string text);

    void OnEnable() override;

private:
    Task<> ChooseMode();
    void Offer(MetaButtonMode mode, std::string text);
    void GreyOut(std::string text);
    Ref<GameObject> AreaOf(MetaButtonMode mode) const;

    Lifetime refreshes_;
};
