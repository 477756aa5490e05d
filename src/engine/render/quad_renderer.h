#pragma once

#include "engine/render/renderer.h"

/// A plain rectangle around its object, shaded from its lower edge to its upper one. In the bars, as part of
/// a backdrop, it goes on beyond each side that reaches the screen's edge, in the colour of that edge.
class QuadRenderer : public Renderer {
public:
    /// In world units.
    Vec2 size{1, 1};
    Color bottomColor;
    Color topColor;

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch, const Rect& view) const override;
};
