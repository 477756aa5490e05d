/*
 * Makes the label transparent at once, so that it is hidden during the delay too, then tweens its
 * alpha to 1.
 */
#include "gameplay/themes/decor/text_effects.h"

#include "engine/canvas/label.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void TextEffects::Start() {
    Label* label = GetObject().TryGet<Label>();
    if (!label || FadeInDuration <= 0) return;
    label->color.a = 0;
    Tweens::Fade(*label, 1, FadeInDuration).SetDelay(Delay).SetEase(Ease::InOutSine);
}
