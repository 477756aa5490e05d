#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class Canvas;
class GameObject;
class SpriteBatch;

/// The canvases' share of a frame.
namespace CanvasSystem {

/// Sizes and places a branch now, for code that has to measure it before the frame is drawn.
void Arrange(GameObject& branch);

/// Has the pictures of canvases that are about to be shown, and of the canvases inside them, rasterised
/// ahead on the worker thread, as they would be drawn at rest. An urgent request goes before the others.
void RasterizeAhead(std::vector<Ref<Canvas>> canvases, bool isUrgent = false);

/// Lets a layer above the canvases keep the pointer from them at the screen points where it answers true.
void SetPointerCover(std::function<bool(Vec2)> covers);

/// For the frame loop: hands this frame's presses, drags and wheel turns to the controls.
void DispatchInput();
/// For the frame loop: arranges every canvas.
void Arrange();
/// For the frame loop: draws the canvases whose sorting order lies between these two, both included.
void Draw(SpriteBatch& batch, int lowestOrder, int highestOrder);

}  // namespace CanvasSystem
