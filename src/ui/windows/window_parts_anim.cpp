/*
 * Builds one sequence per opening or closing, in which each part with a target contributes its
 * pause, its tween and a second pause. The previous sequence is ended first, since both would
 * drive the same parts. Opening leads back to positions recorded once, while closing slides away
 * from wherever the parts stand.
 */
#include "ui/windows/window_parts_anim.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "ui/tween/tween_extensions.h"

namespace {

Vec2 SideOf(WindowAnimType type) {
    switch (type) {
        case WindowAnimType::FromRight:
            return Direction::kRight;
        case WindowAnimType::FromLeft:
            return Direction::kLeft;
        case WindowAnimType::FromTop:
            return Direction::kUp;
        case WindowAnimType::FromBottom:
            return Direction::kDown;
        default:
            // No side means no distance, so a FadeIn part stays in place while its time passes.
            return Direction::kNone;
    }
}

}  // namespace

Task<> WindowPartsAnim::StartOpenAnim() {
    if (!Enabled()) return {};
    // Recorded before any slide moves the parts; after a close they stand off to the side.
    if (!std::exchange(firstInitDone_, true)) {
        for (WindowPart& part : Parts) {
            if (part.Target) part.origAnchoredPos = part.Target->localPosition;
        }
    }
    sequence_.Kill();
    SetupAnimations(true);
    // The sequence is still built and then completed, which brings back parts that an earlier
    // close moved away.
    if (!OpenAnim) sequence_.Kill(Completion::Complete);
    return TweenExtensions::GetAwaiter(sequence_);
}

Task<> WindowPartsAnim::StartCloseAnim() {
    if (!Enabled() || !CloseAnim) return {};
    // Completed rather than just stopped, because the closing slide is measured from the current
    // position.
    sequence_.Kill(Completion::Complete);
    SetupAnimations(false);
    return TweenExtensions::GetAwaiter(sequence_);
}

void WindowPartsAnim::OnDisable() {
    sequence_.Kill();
}

void WindowPartsAnim::SetupAnimations(bool doOpen) {
    sequence_ = Sequence(*this);
    sequence_.SetUnscaled();
    for (const WindowPart& part : Parts) {
        if (!part.Target) continue;
        // A duration of 0 is kept; only a negative one takes the default. Pre 0.1, Dur -1 and Post
        // 0.2 make 0.1 + 0.5 + 0.2 = 0.8 seconds, so two such parts take 1.6 in turn and 0.8 in
        // parallel.
        const Tween tween = GetTargetTween(part, part.Dur < 0 ? DefaultDuration : part.Dur, doOpen);
        const Sequence steps(*this);
        steps.AppendInterval(part.Pre)
            .Append(tween.SetEase(part.Ease.value_or(DefaultEase)))
            .AppendInterval(part.Post);
        Parallel ? sequence_.Insert(0, steps) : sequence_.Append(steps);
    }
}

// Sets an opening part's starting look at once, not when its turn comes, so parts that wait for
// others are already out of place or at scale 0. A part resting at x 20 with FromRight and Amount
// 300 opens from 320 to 20 and closes from 20 to 320.
Tween WindowPartsAnim::GetTargetTween(const WindowPart& part, float duration, bool isOpen) {
    GameObject& target = *part.Target;
    if (part.Type == WindowAnimType::ScaleIn) {
        // ScaleIn works between 0 and 1, whatever scale the part had before.
        target.localScale = Vec2(isOpen ? 0 : 1);
        return Tweens::Scale(target, isOpen ? 1 : 0, duration);
    }
    const Vec2 away = SideOf(part.Type) * part.Amount;
    if (!isOpen) return Tweens::LocalMove(target, target.localPosition + away, duration);
    target.localPosition = part.origAnchoredPos + away;
    return Tweens::LocalMove(target, part.origAnchoredPos, duration);
}
