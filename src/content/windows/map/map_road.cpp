/*
 * Computes the road from region numbers alone, with no stored state, so the same number gives the
 * same geometry each time. Course joins two bridges by three sweeps through the region's two bends
 * and then respaces the points evenly. LevelPlace picks a point from that course, which keeps
 * levels exactly on the road.
 */
#include "content/windows/map/map_road.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace MapRoad {
namespace {

constexpr float kFirstRiverY = 300;
/// The straight stretch on either side of a bridge's middle.
constexpr float kApproach = 100;
// Three sweeps share what the two approaches leave: (1070 - 200) / 3 = 290.
constexpr float kSweepHeight = (kRegionHeight - 2 * kApproach) / 3;
constexpr float kBendX = 205;
constexpr float kBayX = 195;
// A whole number of tiles, so the road's picture ends complete at each bridge and the next region
// starts it afresh.
constexpr int kSteps = 16 * kStepsPerTile;
/// The steps of a region's first and last level, clear of the bridges.
constexpr int kFirstLevelStep = 15;
constexpr int kLastLevelStep = kSteps - 13;

/// The side of the map that a region's bridge is on.
float Side(int region) {
    return region % 2 == 0 ? -1 : 1;
}

Vec2 Bend(int region, int bend) {
    return {(bend == 0 ? -kBendX : kBendX) * Side(region),
            Bridge(region).y + kApproach + kSweepHeight * static_cast<float>(bend + 1)};
}

/// A point of the S-curve that leaves `from` and reaches `to` heading straight up.
Vec2 Sweep(Vec2 from, Vec2 to, float t) {
    const Vec2 handle{0, (to.y - from.y) * 0.72f};
    const float s = 1 - t;
    return s * s * s * from + 3 * s * s * t * (from + handle) + 3 * s * t * t * (to - handle) +
           t * t * t * to;
}

// Measures the distance along the line to each point, then interpolates at equal distances.
// Neighbouring points must differ, or the share would divide by zero.
std::vector<Vec2> EvenlySpaced(const std::vector<Vec2>& line) {
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i) {
        distances.push_back(distances.back() + glm::distance(line[i - 1], line[i]));
    }
    std::vector<Vec2> points;
    std::size_t end = 1;
    for (int step = 0; step <= kSteps; ++step) {
        const float wanted = distances.back() * static_cast<float>(step) / kSteps;
        while (end + 1 < line.size() && distances[end] < wanted) ++end;
        const float share = (wanted - distances[end - 1]) / (distances[end] - distances[end - 1]);
        points.push_back(glm::mix(line[end - 1], line[end], share));
    }
    return points;
}

}  // namespace

Vec2 Bridge(int region) {
    constexpr std::array<float, 3> kOffsets{110, 170, 135};
    return {Side(region) * kOffsets[std::abs(region) % kOffsets.size()],
            kFirstRiverY + kRegionHeight * static_cast<float>(region)};
}

int RegionAt(float y) {
    // Floor, not a plain cast: y = 200 gives -1, where a cast would give 0.
    return static_cast<int>(std::floor((y - kFirstRiverY) / kRegionHeight));
}

Vec2 Bay(int region, int bend) {
    const Vec2 apex = Bend(region, bend);
    return {std::copysign(kBayX, -apex.x), apex.y};
}

std::vector<Vec2> Course(int region) {
    constexpr int kPointsPerSweep = 48;
    const Vec2 approach{0, kApproach};
    const std::array stops{Bridge(region) + approach, Bend(region, 0), Bend(region, 1),
                           Bridge(region + 1) - approach};
    std::vector<Vec2> line{Bridge(region), stops.front()};
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        for (int i = 1; i <= kPointsPerSweep; ++i) {
            line.push_back(Sweep(stops[stop - 1], stops[stop], static_cast<float>(i) / kPointsPerSweep));
        }
    }
    line.push_back(Bridge(region + 1));
    return EvenlySpaced(line);
}

Vec2 LevelPlace(int levelNum) {
    // Multiplying before the integer division spreads the levels over steps 15, 31, 48, 65, 81, 98
    // and 115. Level 8 starts region 1 at step 15.
    const auto [region, index] = std::div(levelNum - 1, kLevelsPerRegion);
    return Course(
        region)[kFirstLevelStep + (kLastLevelStep - kFirstLevelStep) * index / (kLevelsPerRegion - 1)];
}

}  // namespace MapRoad
