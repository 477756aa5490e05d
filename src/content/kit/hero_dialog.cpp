#include "content/kit/hero_dialog.h"

#include <array>
#include <utility>

#include "content/kit/flourishes.h"
#include "content/kit/widgets.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "ui/windows/window_animation.h"

namespace Kit {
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

void AddHero(GameObject& parent, Vec2 feet, Mood mood) {
    constexpr Vec2 kFeet{0.5f, 0.11f};
    const Act act = ActOf(mood);
    Image& picture =
        AddImage(parent, "Hero", {.position = feet, .size = Vec2(kHeroSize), .pivot = kFeet}, Sprite());
    picture.raycastTarget = false;
    GameObject& hero = picture.GetObject();
    FollowTheme(picture, act.drawing);
    KeepSwaying(Tweens::Scale(hero, act.scale, act.seconds));
    KeepSwaying(Tweens::Rotate(hero, act.degrees, act.seconds));
    KeepSwaying(Tweens::LocalMoveY(hero, feet.y + act.lift, act.seconds), Ease::OutQuad);
}

}  // namespace

DialogParts AddHeroDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size,
                          Mood mood) {
    const DialogParts dialog = AddDialog(parent, std::move(name), layer, std::move(title), size);
    // What lies behind the panel has to come and go with it.
    GameObject& stage = AddBox(dialog.canvas, "Stage", {.position = {0, -kPanelDrop}, .size = size});
    stage.Add<CanvasGroup>();
    WindowAnimation& animation = dialog.canvas.Get<WindowAnimation>();
    animation.Target = stage;
    animation.Background->color.a = kShadeAlpha;

    const Vec2 feet{0, size.y / 2 + 30};
    const Vec2 middle = feet + Vec2{0, 90};
    // They reach past the sides of the picture, and in a tall window past its top.
    if (mood == Mood::Cheering) AddRays(stage, middle, 760, kStageGlow).reachesIntoBars = true;
    dialog.panel.SetParent(&stage, Keep::LocalPose);
    if (mood == Mood::Cheering) {
        AddSparkles(stage, middle + Vec2{0, 40}, 380);
        AddConfetti(stage, middle);
    }
    AddHero(stage, feet, mood);
    return dialog;
}

}  // namespace Kit
