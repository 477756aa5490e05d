#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

/// A value from 0 to 1 shown from left to right. Without a handle it is a progress bar and cannot be dragged.
class Slider final : public PointerHandler {
public:
    /// A stretched rectangle that covers the value's share of its parent; inactive at 0.
    Ref<RectTransform> fill;
    /// The fill's width just above 0, so that its round ends keep their shape. Canvas units.
    float minFillWidth = 0;
    /// Anchored at the value's place across its parent.
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamps; not-a-number counts as 0.
    void SetValue(float value);
    /// A tween of the value, owned by the slider.
    Tween TweenValue(float to, float seconds);

    void Awake() override { ShowValue(); }
    void Arrange() override { ShowValue(); }
    bool BlocksPointer() const override { return TakesPresses(); }
    bool TakesPresses() const override { return static_cast<bool>(handle); }
    bool TakesDrag(Vec2 /*direction*/) const override { return TakesPresses(); }
    void OnPointerDown(Vec2 point) override;
    void OnDrag(Vec2 point, Vec2 /*delta*/) override { OnPointerDown(point); }

private:
    void ShowValue() const;

    float value_ = 0;
};
