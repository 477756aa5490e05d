#include "content/kit/flourishes.h"

#include <utility>

#include "content/kit/widgets.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/renderer_on_canvas.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "ui/windows/window_animation.h"

namespace Kit {
namespace {

constexpr float kHeroSize = 290;
// The panel stands this far below the middle, so that it is centred together with the hero.
constexpr float kPanelDrop = 95;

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
        {"hero/bored_0", {1.03f, 0.96f}, 0, 0, 1.5f},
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
    Image& picture = AddImage(parent, "Hero", {.position = feet, .size = Vec2(kHeroSize), .pivot = kFeet}, Sprite());
    picture.raycastTarget = false;
    GameObject& hero = picture.GetObject();
    hero.Add<HeroPortrait>(act.drawing);
    BackAndForth(Tweens::Scale(hero, act.scale, act.seconds));
    BackAndForth(Tweens::Rotate(hero, act.degrees, act.seconds));
    BackAndForth(Tweens::LocalMoveY(hero, feet.y + act.lift, act.seconds), Ease::OutQuad);
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, Vec2 position, ParticleSettings settings) {
    GameObject& object = AddBox(parent, std::move(name), {.position = position});
    ParticleSystem& particles = object.Add<ParticleSystem>(std::move(settings));
    object.Add<RendererOnCanvas>();
    return particles;
}

void AddConfetti(GameObject& parent, Vec2 position) {
    AddParticles(parent, "Confetti", position,
                 {.sprite = Icon("confetti").WithSize({32, 32}),
                  .burst = 70,
                  .rate = 26,
                  .duration = 2.5f,
                  .lifetime = {1.8f, 2.8f},
                  .cone = 170,
                  .speed = {350, 950},
                  .gravity = {0, -620},
                  .drag = 1.6f,
                  .size = {0.6f, 1.1f},
                  .rotation = {0, 360},
                  .spin = {-400, 400},
                  .colors = {kGold, kGreen, kBlue, kRed, Colors::kWhite},
                  .alphaOverLife = {{0.75f, 1}, {1, 0}}});
}

/// Watches its star, so that a window only has to change the picture.
class StarPop final : public Component {
public:
    explicit StarPop(ParticleSystem& sparks) : sparks_(sparks) {}

    void OnEnable() override { wasLit_ = true; }

    void LateUpdate() override {
        const bool lit = GetObject().Get<Image>().sprite == litSprite_;
        if (std::exchange(wasLit_, lit) || !lit) return;
        sparks_->Play();
        GameObject& mount = *GetObject().Parent();
        Tweens::KillAll(mount, Completion::Complete);
        Tweens::Scale(mount, 1.9f, 0.35f).From().SetEase(Ease::OutBack).SetUnscaled();
    }

private:
    Ref<ParticleSystem> sparks_;
    Sprite litSprite_ = Icon("star_on");
    bool wasLit_ = true;
};

}  // namespace

DialogParts AddHeroDialog(GameObject& parent, std::string name, Layer layer, std::string title, Vec2 size,
                          Mood mood) {
    const DialogParts dialog = AddDialog(parent, std::move(name), layer, std::move(title), size);
    // What lies behind the panel has to come and go with it.
    GameObject& stage = AddBox(dialog.canvas, "Stage", {.position = {0, -kPanelDrop}, .size = size});
    stage.Add<CanvasGroup>();
    dialog.canvas.Get<WindowAnimation>().Target = stage;

    const Vec2 feet{0, size.y / 2 + 30};
    if (mood == Mood::Cheering) {
        AddRays(stage, feet + Vec2{0, 70}, 780);
        AddConfetti(stage, feet + Vec2{0, 70});
    }
    dialog.panel.SetParent(&stage, Keep::LocalPose);
    AddHero(stage, feet, mood);
    return dialog;
}

Image& AddStar(GameObject& parent, std::string name, Vec2 position, float size) {
    ParticleSystem& sparks = AddParticles(parent, "Sparks", position,
                                          {.sprite = Icon("star_on").WithSize(Vec2(size * 0.26f)),
                                           .burst = 12,
                                           .lifetime = {0.45f, 0.7f},
                                           .radius = size * 0.3f,
                                           .speed = {size * 1.8f, size * 3},
                                           .drag = 3.5f,
                                           .size = {0.6f, 1},
                                           .spin = {-300, 300},
                                           .colors = {},
                                           .sizeOverLife = {{0.5f, 1}, {1, 0}},
                                           .playOnEnable = false});
    GameObject& mount = AddBox(parent, "StarMount", {.position = position, .size = Vec2(size)});
    Image& star = AddIcon(mount, std::move(name), {0, 0}, size, Icon("star_off"));
    star.GetObject().Add<StarPop>(sparks);
    return star;
}

std::array<Ref<Image>, 3> AddStarArch(GameObject& parent, Vec2 position) {
    GameObject& arch = AddBox(parent, "Stars", {.position = position, .size = {480, 180}});
    Image& left = AddStar(arch, "Star1", {-162, -18}, 140);
    Image& middle = AddStar(arch, "Star2", {0, 4}, 172);
    Image& right = AddStar(arch, "Star3", {162, -18}, 140);
    left.GetObject().localRotation = 14;
    right.GetObject().localRotation = -14;
    return {left, middle, right};
}

void KeepThrobbing(GameObject& object, float scale, float secondsEachWay) {
    BackAndForth(Tweens::Scale(object, scale, secondsEachWay));
}

}  // namespace Kit
