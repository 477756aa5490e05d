#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

enum class ButtonMode { Regular, CallToAction, Inactive };
enum class ButtonIcon { None, Ad, Coin };

/// Gives a button one of the game's three looks, a caption and an icon. What is left unset is found on first
/// use: image and button on its object, the first label below it, and the first image beside that label.
class SmartButton final : public Component {
public:
    Ref<::Image> Image;
    Ref<::Button> Button;
    Ref<Label> Text;
    Ref<::Image> TextIcon;
    /// Applied on waking; use `SetMode` afterwards.
    ButtonMode ModeField = ButtonMode::Regular;

    ButtonMode Mode() const { return ModeField; }
    /// An inactive button cannot be pressed.
    SmartButton& SetMode(ButtonMode value, bool changeImage = true);
    SmartButton& SetText(std::string text);
    SmartButton& SetTextIcon(ButtonIcon icon);

    void Awake() override { SetMode(ModeField); }

private:
    void Init();

    bool initDone_ = false;
};
