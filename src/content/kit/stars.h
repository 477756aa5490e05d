#pragma once

#include <string>
#include <tuple>

#include "engine/canvas/image.h"
#include "engine/scene/game_object.h"

namespace Kit {

/// An unlit star that jumps and throws sparks whenever it is lit in plain view.
Image& AddStar(GameObject& parent, std::string name, Vec2 position, float size);

/// Three of them in an arch of 480 x 180 units, from left to right.
std::tuple<Image&, Image&, Image&> AddStarArch(GameObject& parent, Vec2 position);

}  // namespace Kit
