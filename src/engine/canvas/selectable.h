#pragma once

#include "engine/canvas/pointer_handler.h"

/// How a control shows that it is pointed at, pressed or disabled.
enum class Transition {
    None,
    /// The branch takes a tint.
    ColorTint,
    /// The same, and it swells under the mouse and gives under a press.
    Animation,
};

/// A control that can be clicked and shows it, at any time scale. It never changes the object's own scale.
class Selectable : public PointerHandler {
public:
    Transition transition = Transition::ColorTint;
    Color pressedTint{0.86f, 0.86f, 0.86f};
    /// Make it white for a control that has a disabled picture of its own.
    Color disabledTint{0.72f, 0.72f, 0.72f};

    bool IsPressed() const { return pressed_; }

    bool IsClickable() const override { return true; }
    void OnPointerDown(Vec2 /*point*/) override { pressed_ = true; }
    void OnPointerUp() override { pressed_ = false; }
    void OnHover(bool hovered) override { hovered_ = hovered; }
    void OnDisable() override;
    void Arrange() override;
    void Style(BranchStyle& style) const override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
    /// How far each look has set in, from 0 to 1.
    float pressLook_ = 0;
    float hoverLook_ = 0;
};
