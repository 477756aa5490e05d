#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/rect_transform.h"

/// A clipped window on a taller child, moved by dragging, flinging and the wheel at any time scale.
class ScrollView final : public PointerHandler {
public:
    /// A direct child. Code may set its position; the view pulls it back inside its limits before it is
    /// drawn. Content shorter than the view rests at the top.
    Ref<RectTransform> content;
    /// Whether the player can scroll; switching it off also stops a fling.
    bool vertical = true;

    /// Scrolls at once, as far as the limits allow, to put an object of the content in the middle.
    void CentreOn(const GameObject& object);
    void StopMovement();

    void OnDisable() override;
    void Arrange() override;
    void Style(BranchStyle& style) const override { style.clips = true; }
    bool TakesDrag(Vec2 /*direction*/) const override { return vertical; }
    bool TakesWheel() const override { return vertical; }
    void OnPointerDown(Vec2 /*point*/) override { StopMovement(); }
    void OnPointerUp() override { dragging_ = false; }
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnWheel(float notches) override;

private:
    /// Moves the content up; false when a limit stopped it.
    bool ScrollBy(float distance);

    bool dragging_ = false;
    /// Canvas units a second, upward.
    float velocity_ = 0;
};
