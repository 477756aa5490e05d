/*
 * Builds the canvases, panels and titles of windows, and sets up how they come and go. A dialog is
 * a canvas with a shade and a panel, both handed to one animation; a stage is a dialog whose board
 * is hidden and whose shade is darker. A window that stays open beneath a stage can be tied to
 * that shade, and then its opacity follows the shade's alpha without any calls between the two.
 */
#include "content/kit/windows.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "ui/windows/window_animation.h"

namespace {

/// Fades its branch out as a stage's shade comes up over it.
class UnderStage final : public CanvasElement {
public:
    // The alpha is read once, here, so the shade must already have its final value and not be in
    // the middle of a fade.
    explicit UnderStage(Ref<Image> shade) : shade_(shade), restingAlpha_(shade->color.a) {}

    void Style(BranchStyle& style) const override {
        // With the shade gone or switched off, the window keeps its full opacity. The test of the
        // resting alpha also prevents a division by zero.
        if (!shade_ || !shade_->IsActiveAndEnabled() || restingAlpha_ <= 0) return;
        // With a resting alpha of 0.92, a shade at 0.46 leaves the window at half its opacity, and
        // one at 0.92 hides it.
        style.tint.a *= 1 - Clamp01(shade_->color.a / restingAlpha_);
    }

private:
    Ref<Image> shade_;
    /// The shade's alpha once the stage has come up.
    float restingAlpha_;
};

}  // namespace

namespace Kit {

GameObject& AddCanvas(GameObject& parent, std::string name, Layer layer) {
    GameObject& canvas = parent.AddChild(std::move(name));
    // Switched off before anything is added, so that a window's components are not enabled while
    // it is being built.
    canvas.SetActive(false);
    canvas.Add<Canvas>(static_cast<int>(layer));
    return canvas;
}

GameObject& AddPanel(GameObject& parent, std::string name, const Box& box) {
    const Borders frame{.left = 56, .bottom = 64, .right = 56, .top = 56};
    return AddImage(parent, std::move(name), box, Icon("panel").WithBorders(frame)).GetObject();
}

// The width comes from the panel's present size, so the panel must be sized first. A panel 480
// wide gets a ribbon of 350 with 226 for the text; from 630 on, the ribbon stays at 500.
Label& AddTitle(GameObject& panel, std::string text) {
    // Narrow enough to leave the corner to the close button.
    const float width = std::min(RectTransform::LocalRectOf(panel).Size().x - 130, 500.0f);
    const Box box{.position = {0, -14}, .size = {width, 104}, .anchor = Anchor::kTop};
    const Sprite ribbon = Icon("ribbon").WithBorders({.left = 84, .right = 84});
    return AddLabel(AddImage(panel, "Ribbon", box, ribbon).GetObject(), "Title",
                    {.position = {0, 11}, .size = {width - 124, 70}}, std::move(text), Heading(46));
}

DialogParts AddDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size) {
    GameObject& canvas = AddCanvas(parent, std::move(name), layer);
    Image& shade = AddStretched(canvas, "Shade").Add<Image>(kShade);
    shade.fillsBars = true;
    GameObject& panel = AddPanel(canvas, "Panel", {.size = size});
    panel.Add<CanvasGroup>();

    WindowAnimation& animation = canvas.Add<WindowAnimation>();
    animation.Background = shade;
    animation.Target = panel;
    animation.OutDuration = 0.18f;
    animation.FadeEaseIn = Ease::OutCubic;
    animation.VerticalMotion = true;
    animation.MotionAmount = 90;
    // This easing runs a little past the resting place and comes back.
    animation.MotionEaseIn = Ease::OutBack;
    return {canvas, panel, AddTitle(panel, std::move(title))};
}

DialogParts AddStage(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size) {
    const DialogParts stage = AddDialog(parent, std::move(name), layer, std::move(title), size);
    // Only the board's image is disabled; the panel stays active and still carries the title and
    // the content.
    stage.panel.Get<Image>().SetEnabled(false);
    // Nothing else hides the window beneath.
    stage.canvas.Get<WindowAnimation>().Background->color.a = 0.92f;
    return stage;
}

// The stage must come from AddStage or AddDialog, because its shade is found through the animation
// on its canvas.
void HideUnderStage(GameObject& window, const GameObject& stage) {
    window.Add<UnderStage>(stage.Get<WindowAnimation>().Background);
}

}  // namespace Kit
