#pragma once

#include <functional>

#include "engine/core/math.h"

class GameObject;
class SpriteBatch;

/// The canvases' share of a frame.
namespace CanvasSystem {

/// Sizes and places a branch now, for code that has to measure it before the frame is drawn.
void Arrange(GameObject& branch);

/// Lets a layer above the canvases keep the pointer from them at the screen points where it answers true.
void SetPointerCover(std::function<bool(Vec2)> covers);

/// For the frame loop: hands this frame's presses, drags and wheel turns to the controls.
void DispatchInput();
/// For the frame loop: arranges every canvas.
void Arrange();
/// For the frame loop: draws the canvases whose sorting order lies between these two, both included.
void Draw(SpriteBatch& batch, int lowestOrder, int highestOrder);

}  // namespace CanvasSystem
