/*
 * Awake takes the object's renderer away from the camera, and Draw then paints it into the canvas
 * batch, with the view's origin moved to where world zero falls on the screen.
 */
#include "engine/canvas/renderer_on_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

void RendererOnCanvas::Awake() {
    renderer_ = GetObject().Get<Renderer>();
    renderer_->seenByCamera = false;
}

void RendererOnCanvas::Draw(SpriteBatch& batch, const DrawContext& /*context*/) {
    if (!renderer_ || !renderer_->IsActiveAndEnabled()) return;
    batch.SetView({.origin = Canvas::WorldToScreen({0, 0})});
    renderer_->Draw(batch, Rect::Around({0, 0}, Canvas::kSize));
    // Puts the default view back for what the batch draws next.
    batch.SetView({});
}
