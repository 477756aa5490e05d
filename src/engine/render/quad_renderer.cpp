#include "engine/render/quad_renderer.h"

#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

Rect QuadRenderer::WorldBounds() const {
    return Enclose(Rect::Around({0, 0}, size), GetObject().LocalToWorld());
}

void QuadRenderer::Draw(SpriteBatch& batch, const Rect&) const {
    batch.FillGradient(Rect::Around({0, 0}, size), GetObject().LocalToWorld(), Tinted(bottomColor),
                       Tinted(topColor));
}
