/*
 * Turns a click into an animation trigger and a delayed event, while a separate timer ignores
 * further clicks.
 */
#include "ui/widgets/animated_button.h"

#include "engine/async/scheduler.h"
#include "engine/canvas/canvas.h"
#include "engine/render/animator.h"
#include "engine/scene/game_object.h"

namespace {

constexpr double kClickDelaySec = 0.1;
constexpr double kBlockSec = 0.5;

}  // namespace

void AnimatedButton::Start() {
    animator_ = GetObject().TryGet<Animator>();
}

void AnimatedButton::OnClick() {
    if (!interactable || blockInput_) return;
    // The two tasks run side by side: the event is due after 0.1 seconds, the block ends after
    // 0.5.
    BlockInputBriefly().Forget();
    if (IsActiveAndEnabled()) Press().Forget();
}

Task<> AnimatedButton::Press() {
    if (animator_) animator_->SetTrigger("Pressed");
    co_await Delay(kClickDelaySec);
    // Its window may have begun to close meanwhile.
    const Canvas* canvas = GetObject().FindInParents<Canvas>();
    // A button with no canvas above it still reports the click.
    if (!canvas || canvas->interactable) onClick.Raise();
}

Task<> AnimatedButton::BlockInputBriefly() {
    blockInput_ = true;
    co_await Delay(kBlockSec);
    blockInput_ = false;
}
