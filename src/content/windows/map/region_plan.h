#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

/// One drawing on the level map.
struct MapProp {
    Sprite sprite;
    /// Of the sprite's pivot, in map space.
    Vec2 position;
    /// Canvas units to one of the drawing; a negative x mirrors it.
    Vec2 scale{1, 1};
    Color tint = {};
    /// Degrees a second, clockwise.
    float spin = 0;
};

/// All that is drawn in one region, each list from back to front.
struct RegionPlan {
    /// Under the road.
    std::vector<MapProp> flat;
    /// Empty beyond the road's end.
    std::vector<Vec2> road;
    std::vector<MapProp> standing;
};

/// Furnishes a region of a map whose road ends at a castle at `roadEnd`; the same way every time.
RegionPlan PlanRegion(int region, Vec2 roadEnd);

/// What the bars beside the picture show of a region of `map` in a wide window, out to `reach` from the
/// middle on either side: the props of the map that reach past the picture's sides, and beyond them the
/// region furnished on without a road, none of which reaches into the picture. The same way every time,
/// and as far as it goes the same for any reach.
RegionPlan PlanWings(int region, const RegionPlan& map, float reach);
