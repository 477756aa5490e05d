#pragma once

class Collider2D;

/// A second base for a component that hears the contacts of the colliders on its own object. The calls come
/// after the motion of a fixed step, and only while the component is active and enabled.
class TriggerListener {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// In every later step in which the two still overlap.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    /// Also when either collider was switched off, but not when one was destroyed.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~TriggerListener() = default;
};
