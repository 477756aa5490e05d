/*
 * Holds the target colours and passes them to the quad, mixed with the `From` colours while a
 * transition is set.
 */
#include "gameplay/themes/gradient_quad.h"

#include "engine/render/quad_renderer.h"
#include "engine/scene/game_object.h"

void GradientQuad::Start() {
    quad_ = GetObject().TryGet<QuadRenderer>();
    // Colours set before the start were only stored, since there was no quad yet; this shows them.
    UpdateColor();
}

void GradientQuad::UpdateColor() {
    if (!quad_) return;
    quad_->bottomColor = Transition ? Mix(FromBottom, colorBottom, Clamp01(*Transition)) : colorBottom;
    quad_->topColor = Transition ? Mix(FromTop, colorTop, Clamp01(*Transition)) : colorTop;
}

void GradientQuad::UpdateColor(Color top, Color bottom) {
    // Spares the quad a write when a caller repeats the same colours every frame.
    if (top == colorTop && bottom == colorBottom) return;
    colorTop = top;
    colorBottom = bottom;
    UpdateColor();
}

void GradientQuad::SetTransition(float opacity) {
    Transition = opacity;
    UpdateColor();
}
