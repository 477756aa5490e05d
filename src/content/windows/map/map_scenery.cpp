/*
 * Draws the land in map space, planning only the regions near the view and keeping their plans
 * between frames. Draw refreshes the plans and then paints the picture in layers; DrawBars takes
 * those same plans, adds wings for the ground beside the picture, and paints these. Both go
 * through Painter, which turns the screen and the drawing area back into map coordinates and does
 * the drawing. A new road end discards plans and wings alike.
 */
#include "content/windows/map/map_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "content/windows/map/map_road.h"
#include "content/windows/map/region_look.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"

namespace {

/// The farthest that a prop reaches above and below its position.
constexpr float kReachUp = 350;
constexpr float kReachDown = 115;

/// Draws in map space, and leaves out what lies above or below the view.
class Painter {
public:
    Painter(SpriteBatch& batch, const DrawContext& context) : batch_(batch), toScreen_(context.toScreen) {
        // The view is where the screen, brought into map space, overlaps the component's own
        // rectangle.
        const Affine toMap = toScreen_.Inverse();
        view_ = {glm::max(toMap.Point(Screen::kRect.min), context.rect.min),
                 glm::min(toMap.Point(Screen::kRect.max), context.rect.max)};
        across_ = std::minmax(toMap.Point(batch_.Area().min).x, toMap.Point(batch_.Area().max).x);
    }

    const Rect& View() const { return view_; }

    void Ground(int region) const {
        const float bottom = std::max(MapRoad::Bridge(region).y, view_.min.y);
        const float top = std::min(MapRoad::Bridge(region + 1).y, view_.max.y);
        // A region wholly above or below the view leaves an empty or inverted span.
        if (bottom >= top) return;
        const Rect ground{{view_.min.x, bottom}, {view_.max.x, top}};
        batch_.FillRect(batch_.DrawsBars() ? batch_.Widened(ground, toScreen_) : ground, toScreen_,
                        LookOfRegion(region).ground);
    }

    void River(int region) const {
        const Sprite& shore = LookOfRegion(region).shore;
        const float y = MapRoad::Bridge(region).y;
        // Two copies meet at the middle of the map, one on each side.
        for (const float side : {-0.5f, 0.5f}) Prop({shore, {side * shore.SvgSize().x, y}});
        for (int i = 0; i < kRipples; ++i) Prop(Ripple(region, i));
    }

    /// The river, on as far as the bars reach: its shores side by side, for one drawing's ends meet, and its
    /// ripples, which come round again every `kRippleRound`, once in each lap.
    void RiverIntoBars(int region) const {
        const Sprite& shore = LookOfRegion(region).shore;
        const float width = shore.SvgSize().x;
        const auto [left, right] = Across();
        const float y = MapRoad::Bridge(region).y;
        // Starting at a multiple of the width puts the copies on the same grid as the two that
        // River draws, so the shores join up at the picture's sides.
        for (float x = std::floor(left / width) * width; x < right; x += width)
            Prop({shore, {x + width / 2, y}});

        for (int i = 0; i < kRipples; ++i) {
            MapProp ripple = Ripple(region, i);
            const float way = ripple.position.x;
            // Lap 0 is the ripple's place in the picture. With way = 100 and an area from -1000 to
            // 1000, the laps run from -2 to 2, so the ripple is drawn at -1580, -740, 100, 940 and
            // 1780, and none is missing at either end.
            const float last = std::ceil((right - way) / kRippleRound);
            for (float lap = std::floor((left - way) / kRippleRound); lap <= last; ++lap) {
                ripple.position.x = way + lap * kRippleRound;
                Prop(ripple);
            }
        }
    }

    /// What is drawn into, the bars with the picture between them while they are drawn, in map space from
    /// left to right.
    std::pair<float, float> Across() const { return across_; }

    /// Bends the road's picture along the course.
    void Road(const std::vector<Vec2>& course, const Sprite& sprite) const {
        const auto picture = batch_.RegionFor(sprite, sprite.SvgSize(), toScreen_);
        if (!picture) return;
        const float halfWidth = sprite.SvgSize().x / 2;
        // Gives the offset from the course to the road's right-hand side, half a width long. The
        // direction is taken between the neighbours of the point, or from the point itself at an
        // end, and adjoining pieces share it, so no gaps open in the bends.
        const auto across = [&](std::size_t i) {
            const Vec2 ahead = course[std::min(i + 1, course.size() - 1)] - course[i == 0 ? 0 : i - 1];
            return Vec2{ahead.y, -ahead.x} * (halfWidth / glm::length(ahead));
        };
        // An empty course draws nothing, as in a region without a road.
        for (std::size_t i = 0; i + 1 < course.size(); ++i) {
            if (!Sees(course[i].y - 2 * halfWidth, course[i].y + 2 * halfWidth)) continue;
            const float from = static_cast<float>(i % MapRoad::kStepsPerTile) / MapRoad::kStepsPerTile;
            // Added to `from` instead of wrapped on its own, so step 7 runs from 7/8 to 1 and not
            // back to 0.
            const float to = from + 1.0f / MapRoad::kStepsPerTile;
            const std::array<Vertex, 4> corners{{{course[i] - across(i), {}, {0, from}},
                                                 {course[i] + across(i), {}, {1, from}},
                                                 {course[i + 1] + across(i + 1), {}, {1, to}},
                                                 {course[i + 1] - across(i + 1), {}, {0, to}}}};
            batch_.DrawTriangles(*picture, corners, std::array{0, 1, 2, 0, 2, 3}, toScreen_);
        }
    }

    void Prop(const MapProp& prop) const {
        // Sprite bounds are in world units, while the map is in canvas units.
        const Vec2 scale = prop.scale * Sprite::kSvgUnitsPerWorldUnit;
        const Rect bounds = prop.sprite.Bounds();
        if (!Sees(prop.position.y + bounds.min.y * scale.y, prop.position.y + bounds.max.y * scale.y)) return;
        if (batch_.DrawsBars()) {
            const auto [left, right] = std::minmax(prop.position.x + bounds.min.x * scale.x,
                                                   prop.position.x + bounds.max.x * scale.x);
            if (right < across_.first || left > across_.second) return;
        }
        const Affine placed = Affine::From(prop.position, -prop.spin * Time::UnscaledNow(), scale);
        batch_.Draw(prop.sprite, toScreen_ * placed, prop.tint);
    }

private:
    static constexpr int kRipples = 6;
    static constexpr float kRippleSpacing = 140;
    static constexpr float kRippleRound = kRippleSpacing * kRipples;

    MapProp Ripple(int region, int i) const {
        constexpr float kSpeed = 14;
        // A lap of 840 units takes 60 seconds. After 10 seconds ripple 3 has come 140 + 420 = 560,
        // which puts it at x = 140, and as an odd one it lies 46 below the bridge's middle.
        const float way =
            std::fmod(Time::UnscaledNow() * kSpeed + kRippleSpacing * static_cast<float>(i), kRippleRound);
        const Vec2 place{way - kRippleRound / 2, MapRoad::Bridge(region).y - (i % 2 == 0 ? 28.0f : 46.0f)};
        return {ripple_, place, Vec2(0.8f), Colors::kWhite.WithAlpha(0.55f)};
    }

    bool Sees(float bottom, float top) const { return top > view_.min.y && bottom < view_.max.y; }

    SpriteBatch& batch_;
    Affine toScreen_;
    Rect view_{};
    std::pair<float, float> across_;
    Sprite ripple_{"ui/map/ripple"};
};

}  // namespace

void MapScenery::SetRoadEnd(Vec2 place) {
    roadEnd_ = place;
    // Plans are made from the road's end, and wings from the plans, so neither may outlive the old
    // end. The next drawing makes them again.
    plans_.clear();
    wings_.clear();
}

void MapScenery::PlanRegions(int lowest, int highest) {
    // Regions that have left the range are dropped, and those still in it keep their plan, so
    // scrolling plans just the regions that come in.
    std::erase_if(plans_, [=](const auto& entry) { return entry.first < lowest || entry.first > highest; });
    for (int region = lowest; region <= highest; ++region) {
        if (!plans_.contains(region)) plans_.emplace(region, PlanRegion(region, roadEnd_));
    }
}

void MapScenery::Draw(SpriteBatch& batch, const DrawContext& context) {
    const Painter paint(batch, context);
    // The range is wider than the view: a prop standing up to 350 below it can still reach in, as
    // can one up to 115 above.
    PlanRegions(MapRoad::RegionAt(paint.View().min.y - kReachUp),
                MapRoad::RegionAt(paint.View().max.y + kReachDown));

    // Each layer is finished for all the regions before the next begins, so a region's ground
    // cannot cover a river, road or prop of its neighbour.
    for (const auto& [region, plan] : plans_) paint.Ground(region);
    for (const auto& [region, plan] : plans_) {
        paint.River(region);
        for (const MapProp& prop : plan.flat) paint.Prop(prop);
    }
    for (const auto& [region, plan] : plans_) paint.Road(plan.road, LookOfRegion(region).road);
    const Sprite bridge("ui/map/bridge");
    for (const auto& [region, plan] : plans_) {
        // A river that the road does not reach gets no bridge.
        if (!plan.road.empty()) paint.Prop({bridge, MapRoad::Bridge(region) + Vec2{0, -4}});
    }
    for (const auto& [region, plan] : plans_) {
        for (const MapProp& prop : plan.standing) paint.Prop(prop);
    }
}

// No regions are planned here, so the bars show those that Draw planned last.
void MapScenery::DrawBars(SpriteBatch& batch, const DrawContext& context) {
    const Painter paint(batch, context);
    const auto [left, right] = paint.Across();
    // The reach is the greater distance from the map's middle: -900 and 850 give 900. It never
    // shrinks, so wings are planned anew for a wider area but kept for a narrower one.
    if (const float reach = std::max(-left, right); reach > wingsReach_) {
        wingsReach_ = reach;
        wings_.clear();
    }
    // Wings follow the plans they were made from and go when those are dropped.
    std::erase_if(wings_, [this](const auto& entry) { return !plans_.contains(entry.first); });
    for (const auto& [region, plan] : plans_) {
        if (!wings_.contains(region)) wings_.emplace(region, PlanWings(region, plan, wingsReach_));
    }

    for (const auto& [region, plan] : plans_) paint.Ground(region);
    for (const auto& [region, wings] : wings_) {
        paint.RiverIntoBars(region);
        for (const MapProp& prop : wings.flat) paint.Prop(prop);
    }
    for (const auto& [region, wings] : wings_) {
        for (const MapProp& prop : wings.standing) paint.Prop(prop);
    }
}
