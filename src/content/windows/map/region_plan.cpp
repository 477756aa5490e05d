#include "content/windows/map/region_plan.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "content/kit/style.h"
#include "content/windows/map/map_road.h"
#include "content/windows/map/region_look.h"

namespace {

constexpr float kHalfWidth = 370;
/// How far the rivers reach into a region from below and from above.
constexpr float kLowerBank = 84;
constexpr float kUpperBank = 112;
constexpr Vec2 kLandmarkFoot{0, -100};
constexpr Vec2 kSailsHub{0, 140};
constexpr Vec2 kCastleFoot{0, -62};

/// How one kind of prop is scattered, in canvas units.
struct Scatter {
    /// The room that it takes on the ground.
    float radius;
    /// Neither its foot nor its top comes nearer to the middle of the road than this.
    float roadDistance;
    float height;
    float scale;
    float shadowWidth;
};

constexpr Scatter kTall{.radius = 40, .roadDistance = 112, .height = 115, .scale = 0.86f, .shadowWidth = 96};
constexpr Scatter kLow{.radius = 30, .roadDistance = 88, .height = 35, .scale = 0.72f, .shadowWidth = 72};
constexpr Scatter kCover{.radius = 17, .roadDistance = 66, .height = 10, .scale = 0.9f, .shadowWidth = 0};

class Planner {
public:
    Planner(int region, Vec2 roadEnd) : region_(region), look_(LookOfRegion(region)), dice_(region + 7) {
        plan_.road = MapRoad::Course(region);
        std::erase_if(plan_.road, [roadEnd](Vec2 point) { return point.y > roadEnd.y; });
        AddPatches();
        // It may stand in a neighbouring region and still reach into this one.
        Reserve(roadEnd + Vec2{0, 70}, 150);
        if (MapRoad::RegionAt(roadEnd.y) == region) AddCastle(roadEnd);
        AddSights();
        KeepAvatarClear();
        // Some low props go first, or the tall ones would leave them no room.
        Sprinkle(look_.low, kLow, 12);
        Sprinkle(look_.tall, kTall, 400);
        Sprinkle(look_.low, kLow, 200);
        Sprinkle(look_.groundCover, kCover, 200);
    }

    RegionPlan Finish() && {
        std::ranges::stable_sort(plan_.standing, std::greater(), [](const MapProp& prop) {
            return prop.position.y - (prop.spin != 0 ? kSailsHub.y : 0);
        });
        return std::move(plan_);
    }

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    /// The standard distributions differ between libraries; the engine's own numbers do not.
    float Roll(float min, float max) {
        return std::lerp(min, max, static_cast<float>(dice_() % 1024) / 1023);
    }

    Vec2 AnyPlace(float margin = 0) {
        const float river = MapRoad::Bridge(region_).y;
        const float x = Roll(-kHalfWidth, kHalfWidth);
        return {x, river + Roll(kLowerBank + margin, MapRoad::kRegionHeight - kUpperBank - margin)};
    }

    void AddPatches() {
        constexpr int kPatches = 16;
        for (int i = 0; i < kPatches; ++i) {
            const Color tint = i % 2 == 0 ? Colors::kWhite.WithAlpha(0.16f) : Kit::kInk.WithAlpha(0.055f);
            plan_.flat.push_back({Sprite("ui/map/patch"), AnyPlace(60), {i % 4 < 2 ? 1.1f : -0.9f, 1}, tint});
        }
    }

    void AddCastle(Vec2 roadEnd) {
        Reserve(roadEnd + Vec2{0, -70}, 120);
        Stand(StandingSprite("castle"), roadEnd + kCastleFoot, {1, 1}, 0);
    }

    /// A prop behind the avatar would look like its hat.
    void KeepAvatarClear() {
        for (int i = 1; region_ >= 0 && i <= MapRoad::kLevelsPerRegion; ++i) {
            const Vec2 place = MapRoad::LevelPlace(region_ * MapRoad::kLevelsPerRegion + i);
            if (!plan_.road.empty() && place.y < plan_.road.back().y) Reserve(place + Vec2{0, 90}, 30);
        }
    }

    void AddSights() {
        // The first region's lower bay is what a new player sees first.
        const int landmarkBend = region_ % 3 == 2 ? 1 : 0;
        if (const Vec2 bay = MapRoad::Bay(region_, landmarkBend); IsFree(bay, 110)) {
            Reserve(bay + Vec2{0, -45}, 118);
            Reserve(bay + Vec2{0, -125}, 85);
            Stand(look_.landmark, bay + kLandmarkFoot, {1, 1}, look_.landmark.SvgSize().x);
            if (look_.sails) {
                plan_.standing.push_back(
                    {.sprite = look_.sails, .position = bay + kLandmarkFoot + kSailsHub, .spin = 30});
            }
        }
        if (const Vec2 bay = MapRoad::Bay(region_, 1 - landmarkBend); IsFree(bay, 110)) {
            for (const Vec2& part : {Vec2{-55, 0}, Vec2{55, 0}, Vec2{0, -70}}) Reserve(bay + part, 72);
            plan_.flat.push_back({look_.pond, bay});
        }
    }

    void Sprinkle(const std::vector<Sprite>& sprites, const Scatter& scatter, int tries) {
        for (int i = 0; i < tries; ++i) {
            const Vec2 foot = AnyPlace();
            if (!IsFree(foot, scatter.radius) || IsNearRoad(foot, scatter.roadDistance) ||
                IsNearRoad(foot + Vec2{0, scatter.height}, scatter.roadDistance)) {
                continue;
            }
            Reserve(foot, scatter.radius);
            // Two sizes only, since each is rasterised by itself.
            const float scale = scatter.scale * (i % 3 == 0 ? 0.84f : 1);
            Stand(sprites[dice_() % sprites.size()], foot, Vec2(scale), scatter.shadowWidth);
        }
    }

    void Stand(const Sprite& sprite, Vec2 foot, Vec2 scale, float shadowWidth) {
        plan_.standing.push_back({sprite, foot, scale});
        if (shadowWidth == 0) return;
        const Sprite patch("ui/map/patch");
        const float size = shadowWidth / patch.SvgSize().x;
        plan_.flat.push_back({patch, foot + Vec2{5, 2}, {size, size * 0.6f}, Kit::kInk.WithAlpha(0.15f)});
    }

    void Reserve(Vec2 centre, float radius) { taken_.push_back({centre, radius}); }

    bool IsFree(Vec2 centre, float radius) const {
        return std::ranges::none_of(taken_, [=](const Plot& plot) {
            return glm::distance(plot.centre, centre) < plot.radius + radius;
        });
    }

    bool IsNearRoad(Vec2 place, float distance) const {
        return std::ranges::any_of(plan_.road, [=](Vec2 point) {
            return std::abs(point.y - place.y) < distance && glm::distance(point, place) < distance;
        });
    }

    int region_;
    const RegionLook& look_;
    std::mt19937 dice_;
    std::vector<Plot> taken_;
    RegionPlan plan_;
};

}  // namespace

RegionPlan PlanRegion(int region, Vec2 roadEnd) {
    return Planner(region, roadEnd).Finish();
}
