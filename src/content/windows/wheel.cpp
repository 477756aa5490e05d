#include "content/windows/wheel.h"

#include <array>

#include "content/kit/flourishes.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tweens.h"
#include "screens/ui_system.h"
#include "screens/windows/fortune_wheel_head.h"
#include "screens/windows/spin_wheel_canvas.h"

namespace {

// With a shield at its price and a mystery at its mean, a spin is worth 178 coins; a chest costs 200. Slice 1
// is the tutorial's prize, and pays for the chest that the next level offers.
constexpr std::array<SpinItem, 8> kPrizes{{
    {RewardType::Coins, 50},
    {RewardType::Coins, 250},
    {RewardType::Shield, 1},
    {RewardType::Coins, 100},
    {RewardType::Mystery, 1},
    {RewardType::Coins, 75},
    {RewardType::Shield, 1},
    {RewardType::Coins, 150},
}};

constexpr Vec2 kHub{0, 10};
constexpr float kWheelSize = 680;
/// From the hub to where the pointer's tip meets the slices.
constexpr float kTipRadius = 270;

/// Knocks the pointer aside as a slice's peg passes it.
class PointerFlick final : public Component, public TriggerListener {
public:
    explicit PointerFlick(GameObject& needle) : needle_(needle) {}

    void OnTriggerExit2D(Collider2D& /*slice*/) override {
        Tweens::KillAll(*needle_);
        needle_->localRotation = -26;
        Tweens::Rotate(*needle_, 0, 0.22f).SetEase(Ease::OutBack);
    }

private:
    Ref<GameObject> needle_;
};

void AddSlice(GameObject& disc, float degrees, SpinItem prize) {
    GameObject& slice = AddBox(disc, "Slice", {});
    slice.localRotation = degrees;
    Kit::AddIcon(slice, "Icon", {0, prize.Type == RewardType::Coins ? 160 : 200}, 0, {});
    AddLabel(slice, "Amount", {.position = {0, 236}, .size = {150, 64}}, "", Kit::Heading(50));
    slice.Add<Collider2D>(ColliderShape::Box({206, 60}, {0, kTipRadius - 10}), ContactSpace::Canvas);
}

void AddBlinkingLights(GameObject& stage) {
    // Every other bulb of the rim is lit; one step on, the others are.
    constexpr float kDegreesPerBulb = 15;
    GameObject& lights =
        Kit::AddIcon(stage, "Lights", kHub, kWheelSize, Kit::Icon("wheel_lights")).GetObject();
    Sequence(lights)
        .AppendInterval(0.3f)
        .AppendCallback([&lights] { lights.localRotation = kDegreesPerBulb - lights.localRotation; })
        .SetLoops(Tween::kForever);
}

void AddPointer(GameObject& stage, SpinWheelCanvas& wheel) {
    GameObject& head = AddBox(stage, "Pointer", {.position = kHub + Vec2{0, kTipRadius}});
    head.Add<Collider2D>(ColliderShape::Circle(4), ContactSpace::Canvas);
    head.Add<FortuneWheelHead>().wheelCanvas = wheel;
    const Box needle{.position = {0, 66}, .size = {116, 116}, .pivot = {0.5f, 0.66f}};
    head.Add<PointerFlick>(AddImage(head, "Needle", needle, Kit::Icon("wheel_pointer")).GetObject());
}

}  // namespace

void AddWheel(UISystem& ui) {
    const auto [canvas, panel, title] =
        Kit::AddStage(ui.GetObject(), "SpinWheelCanvas", Kit::Layer::Wheel, "Good luck!", {640, 960});
    auto& wheel = canvas.Add<SpinWheelCanvas>();
    ui.SpinWheelCanvas = canvas.Get<Canvas>();
    wheel.Items.assign(kPrizes.begin(), kPrizes.end());
    wheel.NormalSize = 80;
    wheel.LargeSize = 112;
    wheel.SpinDuration = 4;
    wheel.SpinNumRotations = 4;
    wheel.PunchScale = 0.35f;
    wheel.PunchDuration = 0.8f;
    wheel.PunchVibrato = 6;

    Image& rays = Kit::AddRays(panel, kHub, 1100, Kit::kStageGlow);
    rays.GetObject().SetSiblingIndex(0);
    // They reach past the sides of the picture.
    rays.reachesIntoBars = true;
    AddImage(panel, "Stand", {.position = kHub + Vec2{0, -365}, .size = {400, 200}},
             Kit::Icon("wheel_stand"));
    GameObject& disc = Kit::AddIcon(panel, "Disc", kHub, kWheelSize, Kit::Icon("wheel_disc")).GetObject();
    wheel.RotateRoot = disc;
    float degrees = 0;
    for (const SpinItem& prize : kPrizes) {
        AddSlice(disc, degrees, prize);
        degrees += 360.0f / kPrizes.size();
    }
    Kit::AddIcon(panel, "Rim", kHub, kWheelSize, Kit::Icon("wheel_rim"));
    AddBlinkingLights(panel);
    Kit::AddIcon(panel, "Emblem", kHub + Vec2{0, 2}, 84, Kit::Icon("chest_open"));
    AddPointer(panel, wheel);
}
