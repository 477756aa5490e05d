#include "content/windows/map/region_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <utility>

#include "content/kit/style.h"
#include "content/windows/map/map_road.h"
#include "content/windows/map/region_look.h"
#include "engine/render/screen.h"

namespace {

constexpr float kHalfWidth = 370;
/// Where the picture ends, on either side of the map's middle.
constexpr float kMapSide = Screen::kSize.x / 2;
/// Each side's bars are furnished in columns of this width, each from dice of its own.
constexpr float kWingColumn = 2 * kHalfWidth;
/// The share of the map's tries that furnish a wing.
constexpr float kWingShare = 0.3f;
/// The farthest that a prop reaches sideways from its position: a patch.
constexpr float kReachSideways = 145;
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

/// From the back to the front.
void SortStanding(std::vector<MapProp>& standing) {
    std::ranges::stable_sort(standing, std::greater(), [](const MapProp& prop) {
        return prop.position.y - (prop.spin != 0 ? kSailsHub.y : 0);
    });
}

/// What the drawing covers sideways, in map space.
std::pair<float, float> SpanAcross(const MapProp& prop) {
    const Rect bounds = prop.sprite.Bounds();
    const float scale = prop.scale.x * Sprite::kSvgUnitsPerWorldUnit;
    const float one = prop.position.x + bounds.min.x * scale, other = prop.position.x + bounds.max.x * scale;
    return std::minmax(one, other);
}

/// Whether it reaches past the map's side, to the left for a negative `side`.
bool ReachesPast(const MapProp& prop, float side) {
    const auto [left, right] = SpanAcross(prop);
    return side < 0 ? left < -kMapSide : right > kMapSide;
}

class Planner {
public:
    /// Feet go between `left` and `right`. On a wing, to the left of the map for a negative `side`, nothing
    /// may reach into the map, whose picture is drawn apart from the bars.
    Planner(int region, std::mt19937 dice, float left, float right, float side = 0)
        : region_(region),
          look_(LookOfRegion(region)),
          dice_(dice),
          left_(left),
          right_(right),
          side_(side) {}

    /// The map, along its road to the castle at `roadEnd`.
    void FurnishMap(Vec2 roadEnd) {
        plan_.road = MapRoad::Course(region_);
        std::erase_if(plan_.road, [roadEnd](Vec2 point) { return point.y > roadEnd.y; });
        AddPatches();
        // It may stand in a neighbouring region and still reach into this one.
        Reserve(roadEnd + Vec2{0, 70}, 150);
        if (MapRoad::RegionAt(roadEnd.y) == region_) AddCastle(roadEnd);
        AddSights();
        KeepAvatarClear();
        SprinkleAll();
    }

    /// A column of a wing, without a road, beside the props of the column nearer the map.
    void FurnishWing(const std::vector<MapProp>& beside) {
        for (const MapProp& prop : beside) Reserve(prop.position, kTall.radius);
        AddPatches();
        // Without a road through it, ground filled as full as the map's would read as a thicket.
        SprinkleAll(kWingShare);
    }

    RegionPlan Finish() && {
        SortStanding(plan_.standing);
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
        const float x = Roll(left_, right_);
        return {x, river + Roll(kLowerBank + margin, MapRoad::kRegionHeight - kUpperBank - margin)};
    }

    void AddPatches() {
        constexpr int kPatches = 16;
        for (int i = 0; i < kPatches; ++i) {
            const Color tint = i % 2 == 0 ? Colors::kWhite.WithAlpha(0.16f) : Kit::kInk.WithAlpha(0.055f);
            const MapProp patch{Sprite("ui/map/patch"), AnyPlace(60), {i % 4 < 2 ? 1.1f : -0.9f, 1}, tint};
            if (KeepsOut(patch)) plan_.flat.push_back(patch);
        }
    }

    /// Some low props go first, or the tall ones would leave them no room. A wing makes `share` of the map's
    /// tries.
    void SprinkleAll(float share = 1) {
        const auto tries = [share](int most) { return static_cast<int>(static_cast<float>(most) * share); };
        Sprinkle(look_.low, kLow, 12);
        Sprinkle(look_.tall, kTall, tries(400));
        Sprinkle(look_.low, kLow, tries(200));
        Sprinkle(look_.groundCover, kCover, tries(200));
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
            // Two sizes only, since each is rasterised by itself.
            const float scale = scatter.scale * (i % 3 == 0 ? 0.84f : 1);
            if (Stand(sprites[dice_() % sprites.size()], foot, Vec2(scale), scatter.shadowWidth))
                Reserve(foot, scatter.radius);
        }
    }

    /// False, and nothing placed, where it would not keep out of the map.
    bool Stand(const Sprite& sprite, Vec2 foot, Vec2 scale, float shadowWidth) {
        const MapProp prop{sprite, foot, scale};
        std::optional<MapProp> shadow;
        if (shadowWidth != 0) {
            const Sprite patch("ui/map/patch");
            const float size = shadowWidth / patch.SvgSize().x;
            shadow = {patch, foot + Vec2{5, 2}, {size, size * 0.6f}, Kit::kInk.WithAlpha(0.15f)};
        }
        if (!KeepsOut(prop) || (shadow && !KeepsOut(*shadow))) return false;
        plan_.standing.push_back(prop);
        if (shadow) plan_.flat.push_back(*shadow);
        return true;
    }

    /// Whether nothing of it reaches into the map from a wing.
    bool KeepsOut(const MapProp& prop) const {
        if (side_ == 0) return true;
        const auto [left, right] = SpanAcross(prop);
        return side_ < 0 ? right <= -kMapSide : left >= kMapSide;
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
    float left_;
    float right_;
    float side_;
    std::vector<Plot> taken_;
    RegionPlan plan_;
};

}  // namespace

RegionPlan PlanRegion(int region, Vec2 roadEnd) {
    Planner planner(region, std::mt19937(region + 7), -kHalfWidth, kHalfWidth);
    planner.FurnishMap(roadEnd);
    return std::move(planner).Finish();
}

RegionPlan PlanWings(int region, const RegionPlan& map, float reach) {
    RegionPlan wings;
    for (const float side : {-1.0f, 1.0f}) {
        for (const MapProp& prop : map.flat) {
            if (ReachesPast(prop, side)) wings.flat.push_back(prop);
        }
        for (const MapProp& prop : map.standing) {
            if (ReachesPast(prop, side)) wings.standing.push_back(prop);
        }
        std::vector<MapProp> beside = map.standing;
        for (int column = 0; kMapSide + static_cast<float>(column) * kWingColumn - kReachSideways < reach;
             ++column) {
            // Each column its own dice, or the columns would repeat one another.
            std::seed_seq seeds{region, side < 0 ? 0 : 1, column};
            const float near = kMapSide + static_cast<float>(column) * kWingColumn;
            const float far = near + kWingColumn;
            Planner planner(region, std::mt19937(seeds), std::min(side * near, side * far),
                            std::max(side * near, side * far), side);
            planner.FurnishWing(beside);
            RegionPlan furnished = std::move(planner).Finish();
            wings.flat.insert(wings.flat.end(), furnished.flat.begin(), furnished.flat.end());
            wings.standing.insert(wings.standing.end(), furnished.standing.begin(), furnished.standing.end());
            beside = std::move(furnished.standing);
        }
    }
    // The map's own props keep their order among themselves, as they are drawn in the picture.
    SortStanding(wings.standing);
    return wings;
}
