/*
 * Wraps tweens as tasks so that coroutines can wait for fades and flights. The fades for objects
 * and components look up a canvas group, pass it to the group's own fade and hand back the subject
 * they were given. The awaited ones end through `GetAwaiter`, which takes over the completion
 * callback of its tween, so the steps that deactivate or destroy an object are appended to the
 * sequence instead.
 */
#include "ui/tween/tween_extensions.h"

#include "engine/tween/tweens.h"

namespace TweenExtensions {
namespace {

Ref<CanvasGroup> GroupOf(const Ref<GameObject>& object) {
    return object ? object->TryGet<CanvasGroup>() : nullptr;
}

Ref<CanvasGroup> GroupOf(const Ref<Component>& component) {
    return component ? component->GetObject().TryGet<CanvasGroup>() : nullptr;
}

// Without a subject or a group the inner fade returns at once, and the subject comes back as it
// was, null included.
template <class T>
Task<Ref<T>> FadeGroupOf(Ref<T> subject, bool active, float duration, float delay = 0) {
    co_await SetActiveFade(GroupOf(subject), active, duration, delay);
    co_return subject;
}

}  // namespace

Task<> GetAwaiter(Tween tween) {
    const CompletionSource<> completed;
    // For a tween that is already complete the returned task is finished from the start.
    if (tween.IsComplete()) completed.SetResult();
    tween.OnComplete([completed] { completed.SetResult(); });
    return completed.GetTask();
}

Task<Ref<CanvasGroup>> SetActiveFade(Ref<CanvasGroup> group, bool newActiveState, float duration,
                                     float delay) {
    if (!group) co_return nullptr;
    if (newActiveState) group->GetObject().SetActive(true);
    // Set here and not by the tween, so that the group already sits at its starting alpha during
    // `delay`.
    group->alpha = newActiveState ? 0 : 1;

    const Sequence fade(*group);
    fade.SetUnscaled();
    fade.AppendInterval(delay).Append(Tweens::Fade(*group, newActiveState ? 1 : 0, duration));
    // As the last step of the sequence this runs before the waiting caller resumes, which
    // therefore finds the object inactive.
    if (!newActiveState) fade.AppendCallback([group] { group->GetObject().SetActive(false); });
    co_await GetAwaiter(fade);
    co_return group;
}

Task<Ref<GameObject>> SetActiveFade(Ref<GameObject> object, bool active, float duration) {
    return FadeGroupOf(object, active, duration);
}

Task<Ref<GameObject>> FadeIn(Ref<GameObject> object, float duration) {
    return FadeGroupOf(object, true, duration);
}

Task<Ref<GameObject>> FadeOut(Ref<GameObject> object, float duration) {
    return FadeGroupOf(object, false, duration);
}

Task<Ref<Component>> FadeIn(Ref<Component> component, float duration, float delay) {
    return FadeGroupOf(component, true, duration, delay);
}

Task<Ref<Component>> FadeOut(Ref<Component> component, float duration) {
    return FadeGroupOf(component, false, duration);
}

Task<Ref<Component>> SetActiveFade(Ref<Component> component, bool active, float duration) {
    return FadeGroupOf(component, active, duration);
}

Sequence FlyOverTween(Ref<GameObject> object, Vec2 destinationPos, float maxScale, float duration,
                      bool destroyOnEnd) {
    if (!object) return {};
    const Vec2 scale = object->localScale;
    const Sequence flight(*object);
    // With the defaults, an object of scale 1.5 grows to 3 in the first 1.5 seconds and shrinks
    // back in the next 1.5, while the move, inserted at 0, runs beside both for the full 3.
    flight.Append(Tweens::Scale(*object, scale * maxScale, duration / 2).SetEase(Ease::InQuint))
        .Append(Tweens::Scale(*object, scale, duration / 2).SetEase(Ease::OutQuint))
        .Insert(0, Tweens::Move(*object, destinationPos, duration).SetEase(Ease::InQuint));
    if (destroyOnEnd) flight.AppendCallback([object] { object->Destroy(); });
    return flight;
}

Task<Ref<GameObject>> FlyOver(Ref<GameObject> object, Vec2 destinationPos, float maxScale, float duration,
                              bool destroyOnEnd) {
    if (object) co_await GetAwaiter(FlyOverTween(object, destinationPos, maxScale, duration, destroyOnEnd));
    co_return object;
}

void PunchScale(GameObject& object, float punchScale, float duration) {
    Tweens::PunchScale(object, object.localScale * punchScale, duration, {.vibrato = 10, .elasticity = 1});
}

Tween ScaleUpAndBack(GameObject& object, float scale, float duration) {
    // Two yoyo loops make one trip out and one back, so the default 0.5 takes a second in all.
    return Tweens::Scale(object, scale, duration).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutSine);
}

}  // namespace TweenExtensions
