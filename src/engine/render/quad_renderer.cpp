/*
 * Draws a rectangle with a vertical gradient, in one piece for the picture and in three for the
 * bars.
 */
#include "engine/render/quad_renderer.h"

#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

Rect QuadRenderer::WorldBounds() const {
    return Enclose(Rect::Around({0, 0}, size), GetObject().LocalToWorld());
}

void QuadRenderer::Draw(SpriteBatch& batch, const Rect&) const {
    const Rect rect = Rect::Around({0, 0}, size);
    const Affine transform = GetObject().LocalToWorld();
    const Color bottom = Tinted(bottomColor), top = Tinted(topColor);
    if (!batch.DrawsBars()) return batch.FillGradient(rect, transform, bottom, top);

    // Stretching the shade upward or downward would move its colours away from those in the picture.
    const Rect widened = batch.Widened(rect, transform);
    // The gradient keeps the rectangle's own height and only grows sideways; plain strips fill
    // what was gained below and above. Where an edge was not moved, its strip has no height.
    batch.FillGradient({{widened.min.x, rect.min.y}, {widened.max.x, rect.max.y}}, transform, bottom, top);
    batch.FillRect({widened.min, {widened.max.x, rect.min.y}}, transform, bottom);
    batch.FillRect({{widened.min.x, rect.max.y}, widened.max}, transform, top);
}
