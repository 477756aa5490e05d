/*
 * Assembles buttons and switches from pictures, icons and labels. AddButton lays a caption over a
 * coloured face, makes the whole clickable and returns references to the pieces, on which a window
 * can chain its click handler. Sizes inside a button are fractions of its height, read from its
 * rectangle, so the object must have its size before a caption or a switch look is added.
 */
#include "content/kit/buttons.h"

#include <utility>

#include "content/kit/widgets.h"
#include "engine/canvas/layout_group.h"
#include "ui/widgets/vbutton.h"
#include "ui/windows/v_window.h"

namespace Kit {
namespace {

// The button's lower edge is its thickness, so its face lies this far above its middle.
constexpr float kFaceLift = 4;

GameObject& AddSwitchLook(GameObject& toggle, std::string name, Color track, Vec2 knobSide) {
    const Vec2 size = RectTransform::LocalRectOf(toggle).Size();
    GameObject& look = AddPill(toggle, std::move(name), {.size = size}, track).GetObject();
    // The knob is as wide as the track is high, so its centre lies half a height inside the edge.
    // At a height of 68 the offset is -34 for an anchor at x = 1 and 34 at x = 0.
    const Vec2 knobCentre{(0.5f - knobSide.x) * size.y, 0};
    AddPill(look, "Knob", {.position = knobCentre, .size = Vec2(size.y), .anchor = knobSide}, Colors::kWhite);
    return look;
}

}  // namespace

ButtonParts ButtonParts::Closes(VWindow& window, bool actionDone) const {
    // OnClick passes the window to the handler, so the lambda needs to capture nothing but the
    // result.
    return OnClick(window, [actionDone](VWindow& shown) { shown.Close(actionDone); });
}

Button& MakeClickable(GameObject& object) {
    return object.Add<Vbutton>();
}

Caption AddCaption(GameObject& button, std::string name, const ButtonLook& look) {
    const Vec2 size = RectTransform::LocalRectOf(button).Size();
    const float height = size.y;
    GameObject& content = AddBox(button, std::move(name), {.position = {0, kFaceLift}, .size = size});
    content.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = height * 0.1f});
    // An icon without a text may be larger: on a button 100 high it is 62, beside a text 54.
    Image& icon = AddIcon(content, "Icon", {0, 0}, height * (look.text.empty() ? 0.62f : 0.54f), look.icon);
    // Icon and label are created even when the look lacks them, because Caption holds references
    // to both; a window can fill and activate them later.
    icon.GetObject().SetActive(static_cast<bool>(look.icon));
    Label& label = AddLabel(content, "Text", {.size = {0, height}}, look.text, Heading(height * 0.39f));
    // The width starts at 0 and grows with the text, which lets the row centre icon and text
    // together.
    label.fit = TextFit::ResizeWidth;
    label.GetObject().SetActive(!look.text.empty());
    return {content, icon, label};
}

ButtonParts AddButton(GameObject& parent, std::string name, const Box& box, const ButtonLook& look) {
    Image& face = AddImage(parent, std::move(name), box, ButtonFace(look.tone));
    GameObject& object = face.GetObject();
    const Caption caption = AddCaption(object, "Content", look);
    return {object, MakeClickable(object), face, caption.icon, caption.label};
}

ButtonParts AddCloseButton(GameObject& panel) {
    return AddButton(panel, "CloseBtn",
                     {.position = {-22, -22}, .size = {80, 84}, .anchor = Anchor::kTopRight},
                     {.icon = Icon("close"), .tone = Tone::Red});
}

ButtonParts AddCloseButton(GameObject& panel, VWindow& window) {
    return AddCloseButton(panel).Closes(window);
}

Toggle& AddToggle(GameObject& parent, std::string name, const Box& box) {
    // The picture is transparent and covers the whole switch; what is seen are the two looks on
    // top of it.
    GameObject& object = AddImage(parent, std::move(name), box, Colors::kClear).GetObject();
    // Both looks fill the same place and differ in track colour and knob side. The toggle gets
    // them as onLook and offLook.
    GameObject& on = AddSwitchLook(object, "On", kGreen, Anchor::kRight);
    GameObject& off = AddSwitchLook(object, "Off", kGrey, Anchor::kLeft);
    Toggle& toggle = object.Add<Toggle>();
    toggle.transition = Transition::Animation;
    toggle.onLook = on;
    toggle.offLook = off;
    return toggle;
}

}  // namespace Kit
