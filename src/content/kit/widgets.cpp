#include "content/kit/widgets.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "screens/notification_alert.h"

namespace Kit {
namespace {

constexpr float kOutline = 4;
// Larger than any shape, so the ends are half circles.
constexpr float kFullyRound = 1000;
constexpr Color kHollow = Color::Hex(0x4a3560);

}  // namespace

Image& AddIcon(GameObject& parent, std::string name, Vec2 position, float size, Sprite sprite) {
    Image& icon =
        AddImage(parent, std::move(name), {.position = position, .size = Vec2(size)}, std::move(sprite));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    return icon;
}

Image& AddPill(GameObject& parent, std::string name, const Box& box, Color fill) {
    Image& outline = AddImage(parent, std::move(name), box, kInk, kFullyRound);
    AddStretched(outline.GetObject(), "Inside", Insets::All(kOutline)).Add<Image>(fill, kFullyRound);
    return outline;
}

GameObject& AddRow(GameObject& parent, std::string name, const Box& box) {
    constexpr float kRadius = 24;
    GameObject& row = AddImage(parent, std::move(name), box, Color::Hex(0xe0c28c), kRadius).GetObject();
    AddStretched(row, "Inside", {.top = 5}).Add<Image>(kWell, kRadius);
    return row;
}

NotificationAlert& AddBadge(GameObject& button) {
    const Box box{.position = {-10, -8}, .size = {48, 48}, .anchor = Anchor::kTopRight};
    GameObject& badge = AddPill(button, "Badge", box, kRed).GetObject();
    badge.SetActive(false);
    NotificationAlert& alert = badge.Add<NotificationAlert>();
    alert.TextCount = AddLabel(badge, "Count", {.size = {34, 36}}, "", {.fontSize = 28, .bold = true});
    return alert;
}

Label& AddCounter(GameObject& parent, std::string name, const Box& box, Sprite icon) {
    const float height = box.size.y;
    GameObject& pill = AddPill(parent, std::move(name), box, kHollow).GetObject();
    AddIcon(pill, "Icon", {(height * 0.6f - box.size.x) / 2, 0}, height * 1.3f, std::move(icon));
    const Box text{.position = {height * 0.28f, 1}, .size = {box.size.x - height * 1.4f, height}};
    return AddLabel(pill, "Count", text, "0", Heading(height * 0.56f));
}

Slider& AddProgressBar(GameObject& parent, std::string name, const Box& box, Color fill) {
    GameObject& bar = AddPill(parent, std::move(name), box, kHollow).GetObject();
    GameObject& filled = AddStretched(AddStretched(bar, "Track", Insets::All(kOutline)), "Fill");
    filled.Add<Image>(Mix(fill, Colors::kWhite, 0.3f), kFullyRound).bottomColor = Mix(fill, kInk, 0.12f);
    Slider& slider = bar.Add<Slider>();
    slider.fill = RectTransform::Of(filled);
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
    Tweens::Rotate(object, -360, secondsPerTurn, Turn::Full)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever)
        .SetUnscaled();
}

}  // namespace Kit
