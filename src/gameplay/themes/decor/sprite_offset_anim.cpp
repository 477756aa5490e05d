/*
 * Sets the offset from the clock instead of adding to it, so nothing accumulates: a speed of 0.25
 * reaches 1 after 4 seconds.
 */
#include "gameplay/themes/decor/sprite_offset_anim.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

void SpriteOffsetAnim::Start() {
    renderer_ = GetObject().Get<Renderer>();
}

void SpriteOffsetAnim::Update() {
    renderer_->GetMaterial().offsets[Material::kMainTexture] = {Time::Now() * Speed, 0};
}
