#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"

/// How one region of the level map looks. What stands on the ground has its pivot at its foot.
struct RegionLook {
    std::string name;
    Color ground;
    /// The river below the region, with the region's own cliff as its far bank.
    Sprite shore;
    Sprite road;
    Sprite pond;
    Sprite landmark;
    /// Turns in front of the landmark; most have none.
    Sprite sails;
    /// Scattered at random; one that is listed twice is twice as common.
    std::vector<Sprite> tall;
    std::vector<Sprite> low;
    std::vector<Sprite> groundCover;
};

/// The looks repeat, so every region has one.
const RegionLook& LookOfRegion(int region);

/// The drawing "ui/map/<name>" with its pivot at its foot.
Sprite StandingSprite(const std::string& name);
