#pragma once

#include <vector>

#include "engine/core/math.h"

class Renderer;
class SpriteBatch;

/// All enabled renderers, and the drawing of the world from them.
class RenderList {
public:
    /// Those that reach into that part of the world, back to front.
    static std::vector<const Renderer*> InView(const Rect& view);
    /// Draws what the main camera sees, if there is one.
    static void DrawWorld(SpriteBatch& batch);

private:
    friend class Renderer;

    static void Add(Renderer& renderer);
    static void NoteRemoval();
};
