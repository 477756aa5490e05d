#pragma once

#include <map>

#include "content/windows/map/region_plan.h"
#include "engine/canvas/canvas_element.h"

/// Draws the part of the level map's landscape that is on the screen. Its object's own space is map space.
class MapScenery final : public CanvasElement {
public:
    /// Where the road ends and the castle stands.
    void SetRoadEnd(Vec2 place);

    void Draw(SpriteBatch& batch, const DrawContext& context) override;
    /// The ground and the river, and the scenery on either side of the picture.
    void DrawBars(SpriteBatch& batch, const DrawContext& context) override;
    /// So that the map can be dragged by its ground.
    bool BlocksPointer() const override { return true; }

private:
    /// Keeps the plans of exactly these regions.
    void PlanRegions(int lowest, int highest);

    Vec2 roadEnd_{0, 0};
    /// From the farthest region to the nearest.
    std::map<int, RegionPlan, std::greater<>> plans_;
    /// What the bars show of the same regions, as far out as `wingsReach_` in map space.
    std::map<int, RegionPlan, std::greater<>> wings_;
    float wingsReach_ = 0;
};
