#pragma once

#include "engine/canvas/canvas_element.h"

class Renderer;

/// Draws its object's renderer, such as a particle system, in sibling order on the canvas and not in the
/// world. The renderer's lengths are then canvas units; groups do not fade it.
class RendererOnCanvas final : public CanvasElement {
public:
    void Awake() override;
    void Draw(SpriteBatch& batch, const DrawContext& context) override;

private:
    Ref<Renderer> renderer_;
};
