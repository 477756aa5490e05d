#include <algorithm>
#include <utility>
#include <vector>

#include "content/windows/map/map_road.h"
#include "content/windows/map/region_plan.h"
#include "engine/render/screen.h"
#include "support/app_test.h"

namespace {

/// Where the picture ends on either side of the map's middle; the bars of a wide window lie beyond.
constexpr float kMapSide = Screen::kSize.x / 2;
/// As far as the bars of a 16:9 window reach from the map's middle.
constexpr float kReach = 1140;

/// What the drawing covers sideways, in map space.
std::pair<float, float> SpanAcross(const MapProp& prop) {
    const Rect bounds = prop.sprite.Bounds();
    const float scale = prop.scale.x * Sprite::kSvgUnitsPerWorldUnit;
    return std::minmax(prop.position.x + bounds.min.x * scale, prop.position.x + bounds.max.x * scale);
}

bool IsSame(const MapProp& one, const MapProp& other) {
    return one.sprite == other.sprite && one.position == other.position && one.scale == other.scale &&
           one.spin == other.spin;
}

bool Holds(const std::vector<MapProp>& props, const MapProp& prop) {
    return std::ranges::any_of(props, [&](const MapProp& one) { return IsSame(one, prop); });
}

/// The drawings are read from the game's resources.
using MapWingsTest = EngineTest;

}  // namespace

TEST_F(MapWingsTest, TheBarsShowWholeWhatCrossesThePicturesEdgeAndTheRegionFurnishedOnBeyondIt) {
    const Vec2 roadEnd = MapRoad::LevelPlace(51);
    // Below the first river, the first regions, the one with the castle and one beyond the road.
    for (const int region : {-1, 0, 2, MapRoad::RegionAt(roadEnd.y), 9}) {
        SCOPED_TRACE(region);
        const RegionPlan map = PlanRegion(region, roadEnd);
        const RegionPlan wings = PlanWings(region, map, kReach);
        EXPECT_TRUE(wings.road.empty());

        int crossing = 0;
        for (const auto* list : {&map.flat, &map.standing}) {
            for (const MapProp& prop : *list) {
                const auto [left, right] = SpanAcross(prop);
                if (left >= -kMapSide && right <= kMapSide) continue;
                ++crossing;
                EXPECT_TRUE(Holds(list == &map.flat ? wings.flat : wings.standing, prop))
                    << prop.sprite.Name() << " at " << prop.position.x << ", " << prop.position.y;
            }
        }
        EXPECT_GT(crossing, 0);

        float farthestLeft = 0, farthestRight = 0;
        for (const auto* list : {&wings.flat, &wings.standing}) {
            for (const MapProp& prop : *list) {
                if (Holds(list == &wings.flat ? map.flat : map.standing, prop)) continue;
                // The bars are drawn apart from the picture, which would cut it off.
                const auto [left, right] = SpanAcross(prop);
                EXPECT_TRUE(right <= -kMapSide || left >= kMapSide)
                    << prop.sprite.Name() << " at " << prop.position.x << ", " << prop.position.y;
                farthestLeft = std::min(farthestLeft, prop.position.x);
                farthestRight = std::max(farthestRight, prop.position.x);
            }
        }
        EXPECT_LT(farthestLeft, 60 - kReach);
        EXPECT_GT(farthestRight, kReach - 60);

        // Drawn from the back to the front.
        EXPECT_TRUE(std::ranges::is_sorted(wings.standing, std::greater(), [](const MapProp& prop) {
            return prop.spin != 0 ? prop.position.y - 140 : prop.position.y;
        }));
    }
}

TEST_F(MapWingsTest, AWiderWindowShowsTheSameWingsAndMore) {
    const Vec2 roadEnd = MapRoad::LevelPlace(51);
    const RegionPlan map = PlanRegion(4, roadEnd);
    const RegionPlan wings = PlanWings(4, map, kReach);
    const RegionPlan again = PlanWings(4, map, kReach);
    const RegionPlan wider = PlanWings(4, map, 2 * kReach);
    ASSERT_EQ(again.standing.size(), wings.standing.size());
    for (std::size_t i = 0; i < wings.standing.size(); ++i)
        EXPECT_TRUE(IsSame(again.standing[i], wings.standing[i]));
    EXPECT_GT(wider.standing.size(), wings.standing.size());
    for (const MapProp& prop : wings.standing) EXPECT_TRUE(Holds(wider.standing, prop));
    for (const MapProp& prop : wings.flat) EXPECT_TRUE(Holds(wider.flat, prop));

    // The two sides are furnished each in its own way, not one as the other moved across.
    std::vector<float> left, right;
    for (const MapProp& prop : wings.standing) {
        if (!Holds(map.standing, prop)) (prop.position.x < 0 ? left : right).push_back(prop.position.y);
    }
    std::ranges::sort(left);
    std::ranges::sort(right);
    EXPECT_NE(left, right);
}
