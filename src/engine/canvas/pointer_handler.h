#pragma once

#include "engine/canvas/canvas_element.h"

/// Reacts to a finger or the primary mouse button on its object's rectangle or on anything below it that
/// blocks the pointer. Points are in the world, in canvas units.
class PointerHandler : public CanvasElement {
public:
    /// While it is off, the handler swallows presses and does nothing.
    bool interactable = true;

    /// Whether it is active and interactable, on a canvas that is.
    bool CanInteract() const;

    /// Whether a press is for this handler, rather than for one further up.
    virtual bool TakesPresses() const { return true; }
    /// Whether it takes over a press that has started to move that way.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual bool TakesWheel() const { return false; }
    /// Whether a click on it does something, as on a button or a toggle.
    virtual bool IsClickable() const { return false; }

    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// The press is over, however it ended.
    virtual void OnPointerUp() {}
    /// Pressed and released on this handler, with no drag in between.
    virtual void OnClick() {}
    virtual void OnHover(bool /*hovered*/) {}
    /// Every frame of a drag, also while the pointer rests.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    /// Notches away from the user.
    virtual void OnWheel(float /*notches*/) {}

    bool BlocksPointer() const override { return true; }
};
