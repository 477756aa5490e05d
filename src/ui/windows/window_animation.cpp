/*
 * Writes the starting look straight into the target, queues tweens towards the final look and lets
 * Hold wait for all of them together. Init has to run before either direction, as both are
 * computed from the resting values it records. `animating_` is set while Hold waits, and
 * FinishTweens clears it and lands every tween on its end value.
 */
#include "ui/windows/window_animation.h"

#include <cmath>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"

Task<> WindowAnimation::StartOpenAnim() {
    if (!Enabled() || animating_) return {};
    Init();
    return AnimateIn();
}

Task<> WindowAnimation::StartCloseAnim() {
    // A close during the open animation returns here, so the window is hidden without playing this
    // one.
    if (!Enabled() || animating_) return {};
    Init();
    return AnimateOut();
}

void WindowAnimation::Interrupt() {
    animation_.Renew();
    // The cancelled Hold no longer gets to this call; without it `animating_` would stay true and
    // later animations would be skipped.
    FinishTweens();
}

void WindowAnimation::Init() {
    if (!Target) Target = GetObject();
    // Read once only: after a close the background is at alpha 0 and the target may be moved and
    // stretched, which must not become the resting look.
    if (std::exchange(initDone_, true)) return;
    backAlpha_ = Background ? Background->color.a : 1;
    targetOrigScale_ = Target->localScale;
    yPos_ = Target->Position().y;
}

Task<> WindowAnimation::AnimateIn() {
    if (Background) {
        Background->color.a = 0;
        Play(Tweens::Fade(*Background, backAlpha_, InDuration), FadeEaseIn);
    }
    if (CanvasGroup* group = Target->TryGet<CanvasGroup>()) {
        group->alpha = 0;
        Play(Tweens::Fade(*group, 1, InDuration), FadeEaseIn);
    }
    if (VerticalStretch) {
        Target->localScale.y = StrechAmount * targetOrigScale_.y;
        Play(Tweens::ScaleY(*Target, targetOrigScale_.y, InDuration), StrechEaseIn);
    }
    if (VerticalMotion) {
        // With a resting y of 50 and a MotionAmount of 400, the target drops from 450 to 50, and
        // on closing goes on down to -350.
        Target->SetPosition({Target->Position().x, yPos_ + MotionAmount});
        Play(Tweens::MoveY(*Target, yPos_, InDuration), MotionEaseIn);
    }
    return Hold(InDuration);
}

Task<> WindowAnimation::AnimateOut() {
    if (Background) Play(Tweens::Fade(*Background, 0, OutDuration), FadeEaseOut);
    if (CanvasGroup* group = Target->TryGet<CanvasGroup>()) {
        Play(Tweens::Fade(*group, 0, OutDuration), FadeEaseOut);
    }
    if (VerticalStretch) {
        Play(Tweens::ScaleY(*Target, StrechAmount * targetOrigScale_.y, OutDuration), StrechEaseOut);
    }
    if (VerticalMotion) Play(Tweens::MoveY(*Target, yPos_ - MotionAmount, OutDuration), MotionEaseOut);
    return Hold(OutDuration);
}

void WindowAnimation::Play(const Tween& tween, Ease ease) {
    tweens_.push_back(tween.SetEase(ease).SetUnscaled());
}

Task<> WindowAnimation::Hold(float seconds) {
    co_await EndWith(animation_);
    animating_ = true;
    // Cuts to whole milliseconds, so 0.2505 seconds waits 250 ms. Tweens that are a fraction short
    // are completed by FinishTweens.
    const double wholeMilliseconds = std::trunc(seconds * 1000);
    co_await DelayUnscaled(wholeMilliseconds / 1000);
    FinishTweens();
}

void WindowAnimation::FinishTweens() {
    animating_ = false;
    // The list is emptied before the tweens complete, so a call made from one of them finds
    // nothing left to end.
    for (const Tween& tween : std::exchange(tweens_, {})) tween.Kill(Completion::Complete);
}
