/*
 * Pointer events only set flags; Arrange eases the two looks towards them in unscaled time, and
 * Style turns the looks into a tint and a scale for the branch.
 */
#include "engine/canvas/selectable.h"

#include <algorithm>

#include "engine/core/time.h"

namespace {

constexpr float kLookChangeSec = 0.07f;
constexpr float kPressShrink = 0.06f;
constexpr float kHoverSwell = 0.03f;

float Approach(float look, bool on) {
    // A full change takes 0.07 seconds, so a frame of 0.035 seconds moves a look by half.
    const float step = Time::UnscaledDelta() / kLookChangeSec;
    return Clamp01(on ? look + step : look - step);
}

}  // namespace

void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    pressLook_ = hoverLook_ = 0;
}

void Selectable::Arrange() {
    pressLook_ = Approach(pressLook_, pressed_);
    hoverLook_ = Approach(hoverLook_, hovered_ && !pressed_);
}

void Selectable::Style(BranchStyle& style) const {
    if (transition == Transition::None) return;
    style.tint = style.tint * (interactable ? Mix(Colors::kWhite, pressedTint, pressLook_) : disabledTint);
    if (transition == Transition::Animation) {
        // A held press settles at a scale of 0.94, because Arrange fades the swell out while
        // pressed.
        style.scale *= 1 + kHoverSwell * hoverLook_ - kPressShrink * pressLook_;
    }
}
