/*
 * Applies looks, captions and icons to a button. Each setter first calls `Init`, so it also works
 * before the component wakes; the search for unset references runs once and is not repeated for
 * those it did not find.
 */
#include "ui/widgets/smart_button.h"

#include <stdexcept>
#include <utility>

#include "screens/ui_utils.h"

namespace {

const Sprite& BackgroundFor(ButtonMode mode) {
    switch (mode) {
        case ButtonMode::Regular:
            return UIUtils::Instance().BtnRegular;
        case ButtonMode::CallToAction:
            return UIUtils::Instance().BtnCallToAction;
        case ButtonMode::Inactive:
            return UIUtils::Instance().BtnInactive;
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    throw std::out_of_range("value");
}

}  // namespace

SmartButton& SmartButton::SetMode(ButtonMode value, bool changeImage) {
    Init();
    ModeField = value;
    Button->interactable = value != ButtonMode::Inactive;
    if (changeImage) Image->sprite = BackgroundFor(value);
    return *this;
}

SmartButton& SmartButton::SetText(std::string text) {
    Init();
    Text->text = std::move(text);
    return *this;
}

SmartButton& SmartButton::SetTextIcon(ButtonIcon icon) {
    Init();
    // Hiding an icon that does not exist is allowed; showing one needs `TextIcon`.
    if (icon == ButtonIcon::None && !TextIcon) return *this;
    TextIcon->GetObject().SetActive(icon != ButtonIcon::None);
    if (icon == ButtonIcon::Coin) TextIcon->sprite = UIUtils::Instance().CoinsSprite;
    if (icon == ButtonIcon::Ad) TextIcon->sprite = UIUtils::Instance().AdSprite;
    return *this;
}

void SmartButton::Init() {
    if (std::exchange(initDone_, true)) return;
    if (!Image) Image = GetObject().TryGet<::Image>();
    if (!Button) Button = GetObject().TryGet<::Button>();
    if (!Text) Text = GetObject().FindInChildren<Label>(Inactive::Include);
    if (TextIcon || !Text) return;
    for (::Image* image : Text->GetObject().Parent()->FindAllInChildren<::Image>(Inactive::Include)) {
        // Passes over the button's background, so that setting an icon cannot replace it, and
        // keeps the first other image.
        if (!TextIcon && image != Image.Get()) TextIcon = image;
    }
}
