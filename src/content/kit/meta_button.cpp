/*
 * Builds buttons for offers that may be free, cost coins or ask for a video. Each button is
 * assembled while its object is inactive, its components are given their references and terms, and
 * only then is the object activated, so that they wake with everything in place. Parts must
 * therefore be wired before the final SetActive(true).
 */
#include "content/kit/meta_button.h"

#include <utility>

#include "screens/windows/rewarded_video_button.h"
#include "ui/widgets/smart_button.h"

namespace Kit {
namespace {

/// Gives a button that cannot be pressed the grey face of a used offer.
class GreyWhileDisabled final : public Component {
    // Remembers the face that the button has on waking, so the normal sprite must be set before
    // the object is activated.
    void Awake() override { face_ = GetObject().Get<Image>().sprite; }
    void LateUpdate() override {
        // Assigns the sprite in both cases on each update, so a face set elsewhere after waking is
        // overwritten.
        GetObject().Get<Image>().sprite = GetObject().Get<Button>().interactable ? face_ : grey_;
    }

    Sprite face_;
    Sprite grey_ = ButtonFace(Tone::Grey);
};

}  // namespace

MetaButtonParts AddMetaButton(GameObject& parent, std::string name, const Box& box, const OfferTerms& terms) {
    Image& face = AddImage(parent, std::move(name), box, ButtonFace(Tone::Green));
    GameObject& object = face.GetObject();
    // The components wake only when they are wired.
    object.SetActive(false);

    // The three captions lie in the same place, and the plain one alone starts active.
    const Caption plain = AddCaption(object, "TextOnlyArea", {.text = terms.text});
    const Caption video = AddCaption(object, "AdTextArea", {.text = terms.text, .icon = Icon("video")});
    const Caption coins = AddCaption(object, "CoinTextArea", {.text = "0", .icon = Icon("coin")});
    video.area.SetActive(false);
    coins.area.SetActive(false);
    // This one also says "unavailable", however narrow the button is.
    plain.label.fit = TextFit::Shrink;
    // Shrinking needs a fixed width, whereas AddCaption starts the label at width 0. The text gets
    // 18 units of margin on each side: 264 on a button 300 wide.
    RectTransform::Of(plain.label.GetObject())->SetSize({box.size.x - 36, box.size.y});
    // AddCaption hides a label whose text is empty; this one must be active even then, as its text
    // can be set later.
    plain.label.GetObject().SetActive(true);

    Button& button = MakeClickable(object);
    // A white tint leaves the picture's colours unchanged, so the disabled state does not darken
    // the button.
    button.disabledTint = Colors::kWhite;
    SmartButton& look = object.Add<SmartButton>();
    look.ModeField = ButtonMode::CallToAction;

    MetaButton& meta = object.Add<MetaButton>();
    meta.Text = terms.text;
    meta.AllowFree = terms.allowFree;
    meta.AllowAd = terms.allowAd;
    meta.AllowCoins = terms.allowCoins;
    meta.CoinsAmount = terms.coinsAmount;
    meta.TextOnlyArea = plain.area;
    meta.AdTextArea = video.area;
    meta.CoinTextArea = coins.area;
    meta.smartButton = look;
    meta.Button = button;

    object.SetActive(true);
    // The icon comes from the video caption and the label from the plain one, so the two are not
    // side by side in one row.
    return {{object, button, face, video.icon, plain.label}, meta};
}

ButtonParts AddVideoButton(GameObject& parent, std::string name, const Box& box, std::string text) {
    const ButtonParts parts =
        AddButton(parent, std::move(name), box, {.text = text, .icon = Icon("video"), .tone = Tone::Yellow});
    // AddButton returns an active object, so it is switched off before the components that depend
    // on wiring are added.
    parts.object.SetActive(false);
    parts.object.Add<GreyWhileDisabled>();
    parts.button.disabledTint = Colors::kWhite;
    RewardedVideoButton& offer = parts.object.Add<RewardedVideoButton>();
    offer.AllowAd = true;
    // The text was copied for the label above; it may be moved only here, at its last use.
    offer.AdText = std::move(text);
    offer.UnavailableText = "No video";
    offer.Button = parts.button;
    offer.BtnText = parts.label;
    offer.BtnImage = parts.icon;
    parts.object.SetActive(true);
    return parts;
}

}  // namespace Kit
