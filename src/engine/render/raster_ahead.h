#pragma once

#include <functional>

class GameObject;
class SpriteBatch;

/// Drawings rasterised on the worker thread before they are first shown, so that the frame that shows them
/// only copies them in. What is asked for in one frame is drawn, without being shown, after the next
/// picture, one request at a time while the worker has none in hand.
namespace RasterAhead {

/// `draw` draws what is to come on a batch that shows nothing; it holds checked handles only. An urgent
/// request goes before the others.
void Ask(std::function<void(SpriteBatch&)> draw, bool isUrgent = false);
/// The sprites of an inactive branch of the world, as the main camera would draw them then if the branch
/// were shown.
void World(GameObject& branch);

/// For the frame loop, after the picture.
void Run(SpriteBatch& batch);
/// Forgets what has been asked for.
void Clear();

}  // namespace RasterAhead
