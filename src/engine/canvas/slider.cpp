/*
 * Keeps one value and mirrors it in the anchors of the fill and the handle. Pointer input and
 * tweens both go through SetValue, which raises the event only on a real change.
 */
#include "engine/canvas/slider.h"

#include <cmath>
#include <utility>

#include "engine/tween/tweens.h"

void Slider::SetValue(float value) {
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    onValueChanged.Raise(value);
}

Tween Slider::TweenValue(float to, float seconds) {
    return Tweens::Value(
        *this, [this] { return value_; }, [this](float value) { SetValue(value); }, to, seconds);
}

void Slider::OnPointerDown(Vec2 point) {
    // Needs a handle; TakesPresses is false without one.
    const GameObject& track = *handle->GetObject().Parent();
    const Rect rect = RectTransform::LocalRectOf(track);
    SetValue((track.LocalToWorld().Inverse().Point(point).x - rect.min.x) / rect.Size().x);
}

void Slider::ShowValue() const {
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value_;
    if (!fill) return;
    const float trackWidth = RectTransform::LocalRectOf(*fill->GetObject().Parent()).Size().x;
    // The anchor range starts at the least width instead of 0. With a minimum of 20, no sizeDelta
    // and a track of 200, least is 0.1, and a value of 0.5 puts the right anchor at 0.55.
    const float least = trackWidth > 0 ? Clamp01((minFillWidth - fill->sizeDelta.x) / trackWidth) : 0;
    fill->anchorMin.x = 0;
    fill->anchorMax.x = std::lerp(least, 1.0f, value_);
    fill->GetObject().SetActive(value_ > 0);
}
