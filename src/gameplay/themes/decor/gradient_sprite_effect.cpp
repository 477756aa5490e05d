/*
 * Computes the colour from the clock alone, wrapped to one round: at a speed of 0.5, 3 seconds
 * give 1.5, hence the middle of the gradient.
 */
#include "gameplay/themes/decor/gradient_sprite_effect.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

void GradientSpriteEffect::Start() {
    image_ = GetObject().Get<SpriteRenderer>();
}

void GradientSpriteEffect::Update() {
    image_->color = Grad.At(glm::fract(Time::UnscaledNow() * Speed));
}
