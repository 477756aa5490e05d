/*
 * Starts a canvas group's fade and returns at once, leaving any deactivation to the tween's
 * completion callback.
 */
#include "ui/tween/effects.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

void Effects::SetActiveFade(Canvas& canvas, bool active, float duration) {
    GameObject& object = canvas.GetObject();
    CanvasGroup& group = object.Get<CanvasGroup>();
    if (active) object.SetActive(true);
    // The fade starts from its far end, whatever alpha the group had.
    group.alpha = active ? 0 : 1;
    const Tween fade = Tweens::Fade(group, active ? 1 : 0, duration);
    if (!active) fade.OnComplete([&object] { object.SetActive(false); });
}
