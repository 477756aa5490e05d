#include "content/windows/hero_dialog.h"

#include <array>
#include <utility>

#include "content/kit/widgets.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "content/windows/prize_looks.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "ui/windows/window_animation.h"

namespace {

constexpr float kHeroSize = 290;
// The panel stands this far below the middle, so that it is centred together with the hero.
constexpr float kPanelDrop = 95;
// Darker than usual: the hero stands on the shade, and the map beneath is busy.
constexpr float kShadeAlpha = 0.84f;

/// A drawing and the pose that it keeps swaying to.
struct Act {
    const char* drawing;
    Vec2 scale;
    float lift;
    float degrees;
    float seconds;
};

Act ActOf(Mood mood) {
    constexpr std::array<Act, 5> kByMood{{
        {"hero/idle", {0.98f, 1.04f}, 0, 0, 0.7f},
        {"hero/cheer", {0.96f, 1.05f}, 34, -5, 0.3f},
        {"hero/dizzy", {1, 1}, 0, 7, 0.6f},
        {"hero/sad", {1.03f, 0.95f}, 0, 0, 1.3f},
        {"hero/blink", {1.03f, 0.96f}, 0, 0, 1.5f},
    }};
    return kByMood.at(static_cast<std::size_t>(mood));
}

Tween BackAndForth(const Tween& tween, Ease ease = Ease::InOutSine) {
    return tween.SetEase(ease).SetLoops(Tween::kForever, LoopType::Yoyo).SetUnscaled();
}

/// Keeps the hero in the colours of the theme in force.
class HeroPortrait final : public Component {
public:
    explicit HeroPortrait(const char* drawing) : drawing_(drawing) {}

    void OnEnable() override { GetObject().Get<Image>().sprite = CurrentLook().Sprite(drawing_); }

private:
    const char* drawing_;
};

void AddHero(GameObject& parent, Vec2 feet, Mood mood) {
    constexpr Vec2 kFeet{0.5f, 0.11f};
    const Act act = ActOf(mood);
    Image& picture =
        AddImage(parent, "Hero", {.position = feet, .size = Vec2(kHeroSize), .pivot = kFeet}, Sprite());
    picture.raycastTarget = false;
    GameObject& hero = picture.GetObject();
    hero.Add<HeroPortrait>(act.drawing);
    BackAndForth(Tweens::Scale(hero, act.scale, act.seconds));
    BackAndForth(Tweens::Rotate(hero, act.degrees, act.seconds));
    BackAndForth(Tweens::LocalMoveY(hero, feet.y + act.lift, act.seconds), Ease::OutQuad);
}

}  // namespace

Kit::DialogParts AddHeroDialog(GameObject& parent, std::string name, Kit::Layer layer, std::string title,
                               Vec2 size, Mood mood) {
    const Kit::DialogParts dialog = Kit::AddDialog(parent, std::move(name), layer, std::move(title), size);
    // What lies behind the panel has to come and go with it.
    GameObject& stage = AddBox(dialog.canvas, "Stage", {.position = {0, -kPanelDrop}, .size = size});
    stage.Add<CanvasGroup>();
    WindowAnimation& animation = dialog.canvas.Get<WindowAnimation>();
    animation.Target = stage;
    animation.Background->color.a = kShadeAlpha;

    const Vec2 feet{0, size.y / 2 + 30};
    const Vec2 middle = feet + Vec2{0, 90};
    if (mood == Mood::Cheering) Kit::AddRays(stage, middle, 760, kStageGlow);
    dialog.panel.SetParent(&stage, Keep::LocalPose);
    if (mood == Mood::Cheering) {
        AddSparkles(stage, middle + Vec2{0, 40}, 380);
        AddConfetti(stage, middle);
    }
    AddHero(stage, feet, mood);
    return dialog;
}
