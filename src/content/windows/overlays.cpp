/*
 * Builds the canvases that lie outside the ordinary windows and hands them to the UI system
 * through its fields. The coin counter, busy shade, touch hand and banner backdrop hang under the
 * UI system's object, while the popup canvases get a scene object of their own. The tutorial's
 * hand and the one that follows touches come from the same picture, which is placed and turned by
 * its fingertip.
 */
#include "content/windows/overlays.h"

#include <utility>

#include "content/kit/flourishes.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "screens/coins_overlay_canvas.h"
#include "screens/ui_system.h"
#include "ui/popups/ui_popups_system.h"

namespace {

/// The hand with its fingertip on its object's position.
GameObject& AddHand(GameObject& parent, std::string name) {
    // Fractions of the picture, from its lower left corner: at 130 units the fingertip is 52 to
    // the right and 123.5 up. Being the pivot, it stays put when the hand is turned or scaled.
    // Another picture needs new numbers here and in the tutorial hand's shape.
    constexpr Vec2 kFingertip{0.4f, 0.95f};
    Image& hand =
        AddImage(parent, std::move(name), {.size = {130, 130}, .pivot = kFingertip}, Kit::Icon("hand"));
    hand.raycastTarget = false;
    return hand.GetObject();
}

// Both ends of the stroke are turned by the same angle as the hand, so it moves along its own
// finger: 26 units, from 16 past the parent's position to 10 short of it.
GameObject& AddTappingHand(GameObject& parent, std::string name, float degrees) {
    GameObject& hand = AddHand(parent, std::move(name));
    hand.localRotation = degrees;
    hand.localPosition = Rotated({0, 16}, degrees);
    Kit::KeepSwaying(Tweens::LocalMove(hand, Rotated({0, -10}, degrees), 0.4f));
    return hand;
}

// The three hands point at the same spot and differ only in angle. The boxes of the shape are
// corner pairs in fractions of the picture, and they meet at heights 0.62 and 0.34, so that no gap
// is left between them.
void BuildTutorialHand(GameObject& object) {
    auto& hand = object.Add<TutorialHand>();
    hand.Top = AddTappingHand(object, "Top", 165);
    hand.Bottom = AddTappingHand(object, "Bottom", 25);
    hand.Center = AddTappingHand(object, "Center", 35);
    // The finger, the knuckles with the thumb, and the heel of the hand with the cuff, in the drawing.
    hand.Shape = {
        {{0.29f, 0.62f}, {0.51f, 0.98f}}, {{0.12f, 0.34f}, {0.89f, 0.62f}}, {{0.31f, 0.02f}, {0.89f, 0.34f}}};
}

/// Shows the player's touches in a screen recording.
class TouchFollower final : public Component {
    // Only the first finger counts; without one the hand goes by the mouse. While a finger is down
    // the hand shrinks to 0.85 around its fingertip, which thus stays on the touched point.
    void Update() override {
        const auto& fingers = Input::Fingers();
        const Vec2 point = fingers.empty() ? Input::MousePosition() : fingers.front().position;
        GetObject().SetPosition(Canvas::ScreenToWorld(point));
        GetObject().localScale = Vec2(fingers.empty() ? 1 : 0.85f);
    }
};

Canvas& AddTouchHand(GameObject& root) {
    GameObject& canvas = Kit::AddCanvas(root, "HandCanvas", Kit::Layer::TouchHand);
    AddHand(canvas, "Hand").Add<TouchFollower>();
    return canvas.Get<Canvas>();
}

Canvas& AddBusyOverlay(GameObject& root) {
    GameObject& canvas = Kit::AddCanvas(root, "BusyCanvas", Kit::Layer::Busy);
    AddStretched(canvas, "Shade").Add<Image>(Kit::kShade.WithAlpha(0.45f)).fillsBars = true;
    Kit::KeepTurning(Kit::AddIcon(canvas, "Spinner", {0, 0}, 130, Kit::Icon("spinner")).GetObject(), 1.1f);
    return canvas.Get<Canvas>();
}

Canvas& AddCoinsOverlay(GameObject& root) {
    GameObject& canvas = Kit::AddCanvas(root, "CoinsOverlayCanvas", Kit::Layer::CoinOverlay);
    // The counter lies over windows that must still get their taps.
    canvas.Get<Canvas>().receivesInput = false;
    // It has no close animation, so that it is ready for the next window at once.
    auto& window = canvas.Add<CoinsOverlayCanvas>();
    window.PlayOpenCloseSounds = false;
    window.CoinsText = Kit::AddCounter(canvas, "Coins", Kit::kWindowCoinsBox, Kit::Icon("coin"));
    return canvas.Get<Canvas>();
}

/// The desktop's banner brings its own backdrop, so this one is empty.
GameObject& AddBannerBackground(GameObject& root) {
    return Kit::AddCanvas(root, "BannerAdBackground", Kit::Layer::BannerBackground);
}

void AddPopups() {
    GameObject& object = Scene::Create("UIPopupsSystem");
    auto& popups = object.Add<UIPopupsSystem>();
    const auto addCanvas = [&object](const char* name) -> Canvas& {
        return object.AddChild(name).Add<Canvas>(static_cast<int>(Kit::Layer::Popups));
    };
    popups.WorldSpaceCanvas = addCanvas("WorldSpaceCanvas");
    popups.PopupsCanvas = addCanvas("PopupsCanvas");
    popups.FullscreenCanvasWidth = addCanvas("FullscreenCanvasWidth");
    popups.FullscreenCanvasHeight = addCanvas("FullscreenCanvasHeight");
}

}  // namespace

void AddOverlays(UISystem& ui) {
    GameObject& root = ui.GetObject();
    ui.CoinsOverlayCanvas = AddCoinsOverlay(root);
    ui.BusyCanvas = AddBusyOverlay(root);
    ui.HandCanvas = AddTouchHand(root);
    ui.BannerAdBackground = AddBannerBackground(root);
    ui.TutorialBlur = Kit::Icon("shade");
    ui.TutorialHandPrefab = TemplateOf<TutorialHand>("TutorialHand", BuildTutorialHand);
    AddPopups();
}
