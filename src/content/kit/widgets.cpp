/*
 * Builds the small pieces that windows are composed of, mostly by laying plain rounded images over
 * each other: an ink shape first, then a smaller filled one stretched inside it. The larger pieces
 * reuse the smaller, so counters, badges and progress bars all start from the same pill. Builders
 * return the part a caller goes on to use, which may be the outer object, its image, a label or a
 * slider. Movement and theme colours come from tweens and a component that are attached here and
 * need no further calls.
 */
#include "content/kit/widgets.h"

#include <utility>

#include "content/kit/windows.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "engine/tween/tweens.h"
#include "foundation/edition/v.h"
#include "screens/notification_alert.h"
#include "screens/readouts.h"

namespace Kit {
namespace {

constexpr float kOutline = 4;
constexpr Color kHollow = Color::Hex(0x4a3560);
constexpr float kRimWidth = 4;
constexpr Color kRim = Colors::kWhite.WithAlpha(0.8f);

// Looks the drawing up again on each enable, so a theme that changes while the picture is showing
// is not seen until it is next enabled.
class ThemedPicture final : public Component {
public:
    explicit ThemedPicture(std::string drawing) : drawing_(std::move(drawing)) {}

    void OnEnable() override { GetObject().Get<Image>().sprite = CurrentLook().Sprite(drawing_); }

private:
    std::string drawing_;
};

}  // namespace

Image& AddIcon(GameObject& parent, std::string name, Vec2 position, float size, Sprite sprite) {
    Image& icon =
        AddImage(parent, std::move(name), {.position = position, .size = Vec2(size)}, std::move(sprite));
    // The box is square, so a drawing of other proportions is fitted into it without being
    // stretched.
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

void FollowTheme(Image& image, std::string drawing) {
    image.GetObject().Add<ThemedPicture>(std::move(drawing));
}

Image& AddPill(GameObject& parent, std::string name, const Box& box, Color fill) {
    Image& outline = AddImage(parent, std::move(name), box, kInk, kFullyRound);
    // The outline is what the fill leaves uncovered: a pill of 50 x 44 has an inside of 42 x 36.
    // Content added to the outline later comes after the fill among its children and so lies over
    // it.
    AddStretched(outline.GetObject(), "Inside", Insets::All(kOutline)).Add<Image>(fill, kFullyRound);
    return outline;
}

GameObject& AddRow(GameObject& parent, std::string name, const Box& box) {
    constexpr float kRadius = 24;
    GameObject& row = AddImage(parent, std::move(name), box, Color::Hex(0xe0c28c), kRadius).GetObject();
    // The darker image behind stays visible for 5 units at the top, like the shadow on the upper
    // edge of a hollow.
    AddStretched(row, "Inside", {.top = 5}).Add<Image>(kWell, kRadius);
    return row;
}

GameObject& AddOfferRow(GameObject& parent, Vec2 position, Sprite picture, const std::string& name,
                        std::string remark) {
    GameObject& row = AddRow(parent, name + "Row", {.position = position, .size = {520, 124}});
    // Measured from the row's centre, the icon spans -248 to -144, the two texts -130 to 40 and a
    // button in kOfferButtonBox 44 to 244. Widening one means moving the others.
    AddIcon(row, "Icon", {-196, 0}, 104, std::move(picture));
    AddLabel(row, "Name", {.position = {-45, 16}, .size = {170, 44}}, name, Body(34, Anchor::kLeft));
    const Box lowerLine{.position = {-45, -22}, .size = {170, 32}};
    AddLabel(row, "Remark", lowerLine, std::move(remark), Body(24, Anchor::kLeft)).color = kFaintText;
    return row;
}

GameObject& AddCard(GameObject& parent, std::string name, const Box& box, Color color) {
    constexpr float kRadius = 28;
    GameObject& card = AddImage(parent, std::move(name), box, kInk, kRadius).GetObject();
    // The deeper inset at the bottom leaves a thicker dark edge there, which makes the tile look
    // raised.
    GameObject& inside = AddStretched(card, "Inside", {.left = 4, .top = 4, .right = 4, .bottom = 7});
    // The inner radius is less by the width of the outline, 28 - 4 = 24, which keeps the outline
    // even round the upper corners.
    inside.Add<Image>(Mix(color, Colors::kWhite, 0.55f), kRadius - kOutline).bottomColor = color;
    return card;
}

Label& AddStock(GameObject& parent, Vec2 position) {
    GameObject& pill = AddPill(parent, "Stock", {.position = position, .size = {50, 44}}, kBlue).GetObject();
    return AddLabel(pill, "Count", {.size = {38, 36}}, "", Heading(26));
}

NotificationAlert& AddBadge(GameObject& button) {
    const Box box{.position = {-10, -8}, .size = {48, 48}, .anchor = Anchor::kTopRight};
    GameObject& badge = AddPill(button, "Badge", box, kRed).GetObject();
    // The badge is switched off before it gets its component, so the alert is not enabled while it
    // is still being put together.
    badge.SetActive(false);
    NotificationAlert& alert = badge.Add<NotificationAlert>();
    alert.TextCount = AddLabel(badge, "Count", {.size = {34, 36}}, "", {.fontSize = 28, .bold = true});
    return alert;
}

Label& AddCounter(GameObject& parent, std::string name, const Box& box, Sprite icon) {
    const float height = box.size.y;
    GameObject& pill = AddPill(parent, std::move(name), box, kHollow).GetObject();
    // All parts scale with the height. At 196 x 56 the icon is 72.8 units wide and centred at
    // -81.2, so it stands out of the left end by 19.6. It ends at -44.8, and the text starts just
    // after it at about -43.
    AddIcon(pill, "Icon", {(height * 0.6f - box.size.x) / 2, 0}, height * 1.3f, std::move(icon));
    const Box text{.position = {height * 0.28f, 1}, .size = {box.size.x - height * 1.4f, height}};
    return AddLabel(pill, "Count", text, "0", Heading(height * 0.56f));
}

GameObject& AddPlate(GameObject& parent, std::string name, const Box& box, float cornerRadius) {
    GameObject& plate = AddBox(parent, std::move(name), box);
    // The rim reaches 4 units beyond the box, and it ignores the pointer so that the plate does
    // not catch presses outside its own edge. With a corner radius of 20, the rim has 24, the edge
    // 20 and the inside 16, so the corners run parallel.
    AddStretched(plate, "Rim", Insets::All(-kRimWidth))
        .Add<Image>(kRim, cornerRadius + kRimWidth)
        .raycastTarget = false;
    Image& edge = AddStretched(plate, "Edge").Add<Image>(kInk, cornerRadius);
    AddStretched(edge.GetObject(), "Inside", Insets::All(kOutline))
        .Add<Image>(kHollow, cornerRadius - kOutline);
    return plate;
}

Image& AddRim(GameObject& parent, const Box& box, float cornerRadius) {
    // A box grows about its pivot, so one held by its right edge would get all 8 extra units on
    // the left. Moving it by (1 - 0.5) * 8 = 4 to the right leaves 4 on either side. With a
    // centred pivot the shift is zero.
    const Box rim{.position = box.position + (box.pivot - Anchor::kCentre) * (2 * kRimWidth),
                  .size = box.size + 2 * kRimWidth,
                  .anchor = box.anchor,
                  .pivot = box.pivot};
    Image& image = AddImage(parent, "Rim", rim, kRim, cornerRadius + kRimWidth);
    image.raycastTarget = false;
    return image;
}

void AddCoinBalance(GameObject& canvas) {
    BindNumber(AddCounter(canvas, "Coins", kWindowCoinsBox, Icon("coin")), V::State().Coins);
}

Slider& AddProgressBar(GameObject& parent, std::string name, const Box& box, Color fill) {
    GameObject& bar = AddPill(parent, std::move(name), box, kHollow).GetObject();
    GameObject& filled = AddStretched(AddStretched(bar, "Track", Insets::All(kOutline)), "Fill");
    filled.Add<Image>(Mix(fill, Colors::kWhite, 0.3f), kFullyRound).bottomColor = Mix(fill, kInk, 0.12f);
    Slider& slider = bar.Add<Slider>();
    slider.fill = RectTransform::Of(filled);
    // The narrowest fill is as wide as the track is high, 32 units in a bar of 40, so that its
    // round ends still make a full circle at small values.
    slider.minFillWidth = box.size.y - 2 * kOutline;
    return slider;
}

Image& AddRays(GameObject& parent, Vec2 position, float size, Color color) {
    Image& rays = AddIcon(parent, "Rays", position, size, Icon("rays"));
    rays.color = color;
    KeepTurning(rays.GetObject(), 24);
    return rays;
}

void KeepTurning(GameObject& object, float secondsPerTurn) {
    // A turn of -360 ends at the angle it began with, so it has to be made as a full turn and not
    // by the shortest way. Linear easing keeps the speed the same where one loop meets the next.
    Tweens::Rotate(object, -360, secondsPerTurn, Turn::Full)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetUnscaled();
}

}  // namespace Kit
