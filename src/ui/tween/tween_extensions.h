#pragma once

#include "engine/async/task.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

/// Awaitable tweens and a few stock movements. Durations are seconds.
namespace TweenExtensions {

/// Ends when the tween completes, also by a kill with completion, and never after a kill without. It replaces
/// the tween's completion callback.
Task<> GetAwaiter(Tween tween);

/// Fades the group in after activating its object, or out before deactivating it, on unscaled time.
Task<Ref<CanvasGroup>> SetActiveFade(Ref<CanvasGroup> group, bool newActiveState, float duration,
                                     float delay = 0);

// The same for the canvas group of an object or of a component's object; without one nothing changes.
Task<Ref<GameObject>> SetActiveFade(Ref<GameObject> object, bool active, float duration);
Task<Ref<GameObject>> FadeIn(Ref<GameObject> object, float duration);
Task<Ref<GameObject>> FadeOut(Ref<GameObject> object, float duration);
Task<Ref<Component>> FadeIn(Ref<Component> component, float duration, float delay = 0);
Task<Ref<Component>> FadeOut(Ref<Component> component, float duration);
Task<Ref<Component>> SetActiveFade(Ref<Component> component, bool active, float duration);

/// Settles which form a group given as it is takes.
inline Task<Ref<CanvasGroup>> SetActiveFade(CanvasGroup& group, bool newActiveState, float duration) {
    return SetActiveFade(Ref(group), newActiveState, duration, 0);
}

/// Flies the object to a world position, swelling to `maxScale` times its size halfway. Empty without an
/// object.
Sequence FlyOverTween(Ref<GameObject> object, Vec2 destinationPos, float maxScale = 2, float duration = 3,
                      bool destroyOnEnd = false);
Task<Ref<GameObject>> FlyOver(Ref<GameObject> object, Vec2 destinationPos, float maxScale = 2,
                              float duration = 3, bool destroyOnEnd = false);

/// Punches the scale by that share of itself.
void PunchScale(GameObject& object, float punchScale = 0.1f, float duration = 0.5f);
/// Out to `scale` and back, `duration` each way.
Tween ScaleUpAndBack(GameObject& object, float scale = 1.1f, float duration = 0.5f);

}  // namespace TweenExtensions
