#include "content/themes/decorations.h"

#include <algorithm>
#include <optional>

#include "content/actors/parts.h"
#include "content/scene/level_framing.h"
#include "content/themes/sorting.h"
#include "content/themes/theme_look.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/game.h"
#include "gameplay/themes/background_placer.h"
#include "gameplay/themes/decor/active_child_randomizer.h"
#include "gameplay/themes/decor/simple_effects.h"

using namespace ActorParts;

namespace {

/// Where the drawings are rooted: a little beyond their foot, since a wall's rim overhangs its cell.
constexpr Vec2 kPropFoot{0.5f, -0.05f};
constexpr Vec2 kSideRoot{1.05f, 0.5f};

void AddSwaying(GameObject& parent, const Sprite& sprite, int order) {
    GameObject& drawing = AddDrawing(parent, "Drawing", sprite, order);
    drawing.Get<SpriteRenderer>().stationary = true;
    auto& motion = drawing.Add<SimpleEffects>();
    motion.SemiRotateAngle = 2.5f;
    motion.SemiRotateDuration = 1.8f;
}

GameObject& AddRandomProp(GameObject& parent, const ThemeLook& look, int order) {
    GameObject& props = parent.AddChild("Props");
    for (const char* name : {"scenery/prop_0", "scenery/prop_1"}) {
        AddSwaying(props, look.Sprite(name).WithPivot(kPropFoot), order);
    }
    props.Add<ActiveChildRandomizer>();
    return props;
}

void BuildUpDecoration(GameObject& root, const ThemeLook& look) {
    AddRandomProp(root, look, Sorting::kDecoration);
}

void BuildLeftDecoration(GameObject& root, const ThemeLook& look) {
    AddSwaying(root, look.Sprite("scenery/side").WithPivot(kSideRoot), Sorting::kDecoration);
}

/// Keeps an islet that stands beside the picture, where a wide window's bars show all or most of it, in the
/// band that the HUD's boards leave clear while a level too tall to be shown whole scrolls. It goes with the
/// level as far as that allows, and by a share of the camera's way beyond; one that stands mostly where the
/// picture may show it stays where it was put, with the rest of the level.
class FloatsClearOfBoards final : public Component {
public:
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        if (!planned_) {
            planned_ = true;
            plan_ = MakePlan();
        }
        if (!plan_) return;
        const float cameraY = camera->View().Centre().y;
        const float way = std::clamp((cameraY - plan_->cameraLow) / plan_->cameraTravel, 0.0f, 1.0f);
        Vec2 position = GetObject().Position();
        position.y = cameraY + plan_->lowest + plan_->band * (plan_->share * (1 - way) + plan_->place);
        GetObject().SetPosition(position);
    }

private:
    struct Plan {
        /// The camera's lowest height and its way up, in world units.
        float cameraLow;
        float cameraTravel;
        /// The lowest that the islet's point goes above the camera's centre, and the height of the band it
        /// keeps within, in world units.
        float lowest;
        float band;
        /// Shares of the band: how far down it the islet goes over the camera's way up, and where it is when
        /// the camera is highest.
        float share;
        float place;
    };

    /// Of the band that an islet crosses at most, so that two islets keep apart.
    static constexpr float kMostShare = 0.5f;

    std::optional<Plan> MakePlan() const {
        const VirtualCamera* rig = Game::Instance().VirtualCamera.Get();
        const std::optional<Rect> bounds = BackgroundPlacer::DrawnBounds(GetObject());
        if (!rig || !bounds) return std::nullopt;
        const float fieldOfView = rig->fieldOfView;
        const std::optional<Vec2> travel = LevelFraming::CameraHeights(fieldOfView);
        const std::optional<Vec2> heights = LevelFraming::ClearHeights(fieldOfView);
        if (!travel || !heights || travel->y - travel->x <= 0) return std::nullopt;

        // Judged by its middle, so that one that the picture's edge cuts floats when the bars show most of
        // it.
        const float halfWidth = fieldOfView * Screen::kAspect / 2;
        const float middle = bounds->Centre().x;
        const bool beside =
            middle < rig->confines.min.x - halfWidth || middle > rig->confines.max.x + halfWidth;
        if (!beside) return std::nullopt;

        const float y = GetObject().Position().y;
        const float below = y - bounds->min.y + BackgroundPlacer::kAir;
        const float above = bounds->max.y - y + BackgroundPlacer::kAir;
        const float unitsPerScreenUnit = fieldOfView / Screen::kSize.y;
        const Rect& clear = LevelFraming::kClearArea;
        const float lowest = (clear.min.y - Screen::kSize.y / 2) * unitsPerScreenUnit + below;
        const float band = (clear.max.y - Screen::kSize.y / 2) * unitsPerScreenUnit - above - lowest;
        if (band <= 0) return std::nullopt;

        const float cameraTravel = travel->y - travel->x;
        const float share = std::min(cameraTravel / band, kMostShare);
        // Where it was put among the heights it could have been put at.
        const float room = heights->y - above - (heights->x + below);
        const float along = room > 0 ? std::clamp((y - heights->x - below) / room, 0.0f, 1.0f) : 0.5f;
        return Plan{.cameraLow = travel->x,
                    .cameraTravel = cameraTravel,
                    .lowest = lowest,
                    .band = band,
                    .share = share,
                    .place = along * (1 - share)};
    }

    bool planned_ = false;
    std::optional<Plan> plan_;
};

void BuildIslet(GameObject& root, const ThemeLook& look) {
    GameObject& rock = AddDrawing(root, "Rock", look.Sprite("scenery/islet"), Sorting::kIslet + 1);
    AddRandomProp(rock, look, Sorting::kIslet).localPosition.y = -0.15f;
    auto& motion = rock.Add<SimpleEffects>();
    motion.PostShift = {0, 0.2f};
    motion.PostShiftDuration = 2.2f;
    // Scenery, which a wide window's bars show on beyond the picture's sides; beside a level that scrolls it
    // may move.
    for (Renderer* renderer : root.FindAllInChildren<Renderer>(Inactive::Include)) {
        renderer->backdrop = true;
        renderer->stationary = false;
    }
    root.Add<FloatsClearOfBoards>();
}

}  // namespace

ObjectTemplate MakeUpDecoration(const ThemeLook& look) {
    return {"UpDecoration", Dressed(BuildUpDecoration, look)};
}

ObjectTemplate MakeLeftDecoration(const ThemeLook& look) {
    return {"LeftDecoration", Dressed(BuildLeftDecoration, look)};
}

ObjectTemplate MakeIslet(const ThemeLook& look) {
    return {"Islet", Dressed(BuildIslet, look)};
}
