#include "content/themes/backdrops.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/bound/ab_game_object_set_active.h"
#include "content/actors/parts.h"
#include "content/scene/level_framing.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "gameplay/game.h"
#include "gameplay/themes/background_placer.h"
#include "gameplay/themes/decor/motion_parallex.h"
#include "gameplay/themes/decor/simple_effects.h"
#include "gameplay/themes/gradient_background.h"
#include "gameplay/themes/gradient_quad.h"

using ActorParts::AddDrawing;

namespace {

/// The screen, in the backdrop's own units.
constexpr Vec2 kStage{13.5f, 24};
constexpr Vec2 kHillsSize{16, 8};
/// The share of the sky's gradient that is on screen at once.
constexpr float kSkySpread = 0.4f;

/// Keeps the stage on the screen, wherever the camera is and however much it sees.
class FillsView final : public Component {
public:
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        GetObject().localPosition = camera->View().Centre();
        GetObject().localScale = Vec2(camera->fieldOfView / kStage.y);
    }
};

/// Selects one of the sky's gradients whenever its object is shown.
class SkyChoice final : public Component {
public:
    SkyChoice(GradientBackground& sky, int index) : sky_(sky), index_(index) {}

    void OnEnable() override {
        sky_->GradIndex = index_;
        sky_->OnValidate();
    }

private:
    Ref<GradientBackground> sky_;
    int index_;
};

GradientBackground& AddSky(GameObject& stage) {
    GameObject& object = stage.AddChild("Sky");
    auto& quad = object.Add<QuadRenderer>();
    quad.size = kStage * 1.02f;
    quad.sortingOrder = Sorting::kSky;
    auto& sky = object.Add<GradientBackground>();
    sky.gradientQuad = object.Add<GradientQuad>();
    sky.Spread = kSkySpread;
    return sky;
}

/// Climbing leads from the horizon's colour to the zenith's, and on into a deeper shade of it.
Gradient SkyGradient(const ThemeColors& colors) {
    const Color horizon = Color::Hex(colors.skyBottom);
    const Color zenith = Color::Hex(colors.skyTop);
    const Color deep = zenith * Color{0.75f, 0.8f, 0.95f};
    return {{0, horizon}, {kSkySpread, zenith}, {0.7f, deep}, {0.85f, horizon}};
}

/// A plane that slides against the camera by that share of its way. It stays active under every theme, so
/// that it never misses a move.
GameObject& AddPlane(GameObject& stage, const char* name, float height, float slide) {
    GameObject& plane = stage.AddChild(name);
    plane.localPosition.y = height;
    plane.Add<MotionParallex>().Multiplier = -slide;
    return plane;
}

/// A child that is shown while the key "background" names the look.
GameObject& AddBranch(GameObject& parent, const ThemeLook& look) {
    GameObject& branch = parent.AddChild(look.name);
    branch.Add<ABGameObjectSetActive>("background", look.name);
    return branch;
}

/// The copies of the hills beyond the three round the middle, each mirrored against the one beside it so
/// that they join. Only a wide window's bars reach them, and it draws only those that the view reaches.
class FartherHills final : public Renderer {
public:
    /// Enough for a window 80 times as wide as it is high.
    static constexpr int kFarthestCopy = 64;

    FartherHills(const Sprite& sprite, float step, int order) : sprite_(sprite), step_(step) {
        sortingOrder = order;
    }

    Rect WorldBounds() const override {
        const Vec2 reach{(kFarthestCopy + 1) * step_, 0};
        return Enclose({sprite_.Bounds().min - reach, sprite_.Bounds().max + reach},
                       GetObject().LocalToWorld());
    }

    void Draw(SpriteBatch& batch, const Rect& view) const override {
        const Affine pose = GetObject().LocalToWorld();
        const Affine back = pose.Inverse();
        const float one = back.Point(view.min).x, other = back.Point(view.max).x;
        // A mirrored copy reaches as far from its middle as a plain one does.
        const float half = std::max(-sprite_.Bounds().min.x, sprite_.Bounds().max.x);
        const auto copyAt = [this](float x) { return static_cast<int>(std::floor(x / step_ + 0.5f)); };
        const int first = std::max(copyAt(std::min(one, other) - half), -kFarthestCopy);
        const int last = std::min(copyAt(std::max(one, other) + half), kFarthestCopy);
        for (int i = first; i <= last; ++i) {
            if (std::abs(i) <= 1) continue;
            Affine copy = pose * Affine::From({static_cast<float>(i) * step_, 0}, 0, {1, 1});
            if (i % 2 != 0) copy.xAxis = -copy.xAxis;
            batch.Draw(sprite_, copy, Tinted({}));
        }
    }

private:
    Sprite sprite_;
    float step_;
};

/// Copies side by side, each mirrored against the one beside it so that they join, above ground that reaches
/// far down. The three round the middle cover the picture; the rest go on into the bars of a wide window.
void AddHills(GameObject& parent, const Sprite& hills, std::uint32_t groundColor, int order) {
    constexpr float kOverlap = 0.05f;
    constexpr float kStep = kHillsSize.x - kOverlap;
    for (int i = -1; i <= 1; ++i) {
        GameObject& copy = AddDrawing(parent, "Hills", hills.WithSize(kHillsSize), order);
        copy.localPosition.x = static_cast<float>(i) * kStep;
        copy.Get<SpriteRenderer>().flipX = i != 0;
    }
    parent.AddChild("FartherHills").Add<FartherHills>(hills.WithSize(kHillsSize), kStep, order);
    GameObject& ground = parent.AddChild("Ground");
    auto& quad = ground.Add<QuadRenderer>();
    quad.size = {3 * kHillsSize.x, kStage.y};
    quad.bottomColor = quad.topColor = Color::Hex(groundColor);
    quad.sortingOrder = order;
    ground.localPosition.y = kOverlap - (kHillsSize.y + quad.size.y) / 2;
}

/// The far hills' sun, moon or rainbow, above their middle copy. It stands once, while the copies go on into
/// the bars of a wide window.
void AddFarOnce(GameObject& parent, const ThemeLook& look) {
    if (!look.farOnceAt) return;
    const Vec2 svgUnit = kHillsSize / look.Sprite("scenery/far").SvgSize();
    const Sprite sprite = look.Sprite("scenery/far_once");
    GameObject& drawing =
        AddDrawing(parent, "FarOnce", sprite.WithSize(sprite.SvgSize() * svgUnit), Sorting::kFarOnce);
    drawing.localPosition = Vec2{look.farOnceAt->x, -look.farOnceAt->y} * svgUnit;
}

void AddDrifters(GameObject& parent, const ThemeLook& look) {
    struct Drifter {
        Vec2 position;
        float size;
        float seconds;
    };
    constexpr Drifter kDrifters[] = {{{-4.5f, 8.5f}, 4, 17},
                                     {{4.8f, 5.5f}, 3.2f, 13},
                                     {{-5.2f, 1}, 2.6f, 11},
                                     {{2.5f, 11.5f}, 2.6f, 19},
                                     {{6, -1.5f}, 4, 15}};
    for (const Drifter& drifter : kDrifters) {
        const Sprite sprite = look.Sprite("scenery/drifter").WithSize(Vec2(drifter.size));
        GameObject& drawing = AddDrawing(parent, "Drifter", sprite, Sorting::kDrifter);
        drawing.localPosition = drifter.position;
        drawing.Get<SpriteRenderer>().color.a = 0.85f;
        auto& motion = drawing.Add<SimpleEffects>();
        motion.PostShift = {1.2f, 0};
        motion.PostShiftDuration = drifter.seconds;
        motion.PosShiftDoubleSided = true;
    }
}

void AddMotes(GameObject& parent, const ThemeLook& look) {
    const ParticleSettings motes{.sprite = look.Sprite("scenery/mote"),
                                 .rate = 4,
                                 .duration = 1,
                                 .loop = true,
                                 .prewarm = true,
                                 .lifetime = {4, 7},
                                 .area = kStage,
                                 .speed = {0.15f, 0.5f},
                                 .size = {0.7f, 1.3f},
                                 .rotation = {0, 360},
                                 .spin = {-40, 40},
                                 .alphaOverLife = {{0, 0}, {0.25f, 0.8f}, {0.75f, 0.8f}, {1, 0}},
                                 .localSpace = true};
    parent.Add<ParticleSystem>(motes, Sorting::kNearScenery + 1);
}

void BuildBackdrop(GameObject& stage) {
    stage.Add<FillsView>();
    GradientBackground& sky = AddSky(stage);
    GameObject& far = AddPlane(stage, "Far", -6, 0.04f);
    GameObject& air = AddPlane(stage, "Air", -1, 0.06f);
    GameObject& near = AddPlane(stage, "Near", -10, 0.08f);
    for (const ThemeLook& look : ThemeLooks()) {
        GameObject& farBranch = AddBranch(far, look);
        AddFarOnce(farBranch, look);
        AddHills(farBranch, look.Sprite("scenery/far"), look.colors.far, Sorting::kFarScenery);
        AddHills(AddBranch(near, look), look.Sprite("scenery/near"), look.colors.near, Sorting::kNearScenery);
        GameObject& weather = AddBranch(air, look);
        AddDrifters(weather, look);
        AddMotes(weather, look);
        weather.Add<SkyChoice>(sky, static_cast<int>(sky.Gradients.size()));
        sky.Gradients.push_back(SkyGradient(look.colors));
    }
    for (Renderer* renderer : stage.FindAllInChildren<Renderer>(Inactive::Include)) renderer->backdrop = true;
}

}  // namespace

void AddBackdrops() {
    GameObject& backdrop = ObjectTemplate("Backdrop", BuildBackdrop).Instantiate();
    // Each plane shows one branch for each theme, whose drawings are the largest of a level.
    for (GameObject* plane : backdrop.Children()) {
        for (GameObject* branch : plane->Children()) RasterAhead::World(*branch);
    }
    auto& placer = Scene::Create("BackgroundPlacer").Add<BackgroundPlacer>();
    // One cell more than the walls are thick, and one for the islet's own width.
    placer.CellPadding = 3;
    placer.ClearHeights = [] {
        return LevelFraming::ClearHeights(Game::Instance().VirtualCamera->fieldOfView);
    };
    placer.ClearReach = [] { return LevelFraming::ClearReach(Game::Instance().VirtualCamera->fieldOfView); };
}
