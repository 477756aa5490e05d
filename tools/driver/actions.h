#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

/// What a player does, as real input events spread over simulated frames.
namespace Actions {

/// Presses the keys in order, holds them for at least a frame and releases them.
void Press(const std::vector<Key>& keys, double holdSec = 0);

/// Drags a finger across the middle of the screen.
void Swipe(Cell direction);

/// Presses and releases the mouse at a screen point.
void ClickAt(Vec2 point);

/// Clicks the middle of the topmost visible object with that name or text, and logs where that is; throws
/// when there is none.
void Click(std::string_view nameOrText);

/// Runs frames until such an object is visible; throws when it still is not after that long.
void Until(std::string_view nameOrText, double maxSeconds = 10);

}  // namespace Actions
