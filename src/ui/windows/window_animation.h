#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/canvas/image.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

/// Fades, stretches and moves a window as a whole when it opens and closes, on unscaled time.
class WindowAnimation final : public Component {
public:
    /// Fades in to its own alpha, and out to 0.
    Ref<Image> Background;
    /// Seconds.
    float InDuration = 0.25f;
    float OutDuration = 0.25f;
    /// What stretches and moves, and whose canvas group fades; the window itself when unset.
    Ref<GameObject> Target;
    Ease FadeEaseIn = Ease::InSine;
    Ease FadeEaseOut = Ease::OutSine;
    bool VerticalStretch = false;
    float StrechAmount = 1.3f;
    Ease StrechEaseIn = Ease::OutCubic;
    Ease StrechEaseOut = Ease::InCubic;
    /// Drops in from above and out downward, by `MotionAmount` canvas units.
    bool VerticalMotion = false;
    float MotionAmount = 400;
    Ease MotionEaseIn = Ease::OutCubic;
    Ease MotionEaseOut = Ease::InCubic;

    /// Each finishes at once while the component is disabled or an animation is running.
    Task<> StartOpenAnim();
    Task<> StartCloseAnim();

    /// Jumps to the end of a running animation; its task is cancelled.
    void Interrupt();

private:
    void Init();
    Task<> AnimateIn();
    Task<> AnimateOut();
    void Play(const Tween& tween, Ease ease);
    Task<> Hold(float seconds);
    void FinishTweens();

    bool animating_ = false;
    Lifetime animation_;
    std::vector<Tween> tweens_;
    /// The resting look, read at the first opening.
    float yPos_ = 0;
    float backAlpha_ = 1;
    Vec2 targetOrigScale_{0, 0};
    bool initDone_ = false;
};
