/*
 * Sets the full opacity before the endless fade starts, because the yoyo swings between that and
 * zero.
 */
#include "gameplay/items/temp_blocker.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

void TempBlocker::Start() {
    sr->color.a = MaxOpacity;
    Tweens::Fade(*sr, 0, FadeDuration).SetEase(FadeEase).SetLoops(Tween::kForever, LoopType::Yoyo);
}
