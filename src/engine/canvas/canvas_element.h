#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class SpriteBatch;

/// What an object passes on to everything drawn on it and below it.
struct BranchStyle {
    Color tint;
    /// About the middle of the object, for the eye only: the pointer still finds it at its true size.
    float scale = 1;
    /// Whether what lies outside the object's rectangle is cut off.
    bool clips = false;
    bool blocksPointer = true;
};

/// Where and how one object is drawn.
struct DrawContext {
    /// From the object's own space to screen units.
    Affine toScreen;
    /// In the object's own space.
    Rect rect;
    Color tint;
};

/// A component that takes part in a canvas while it is enabled.
class CanvasElement : public Component {
public:
    /// Sizes or places things before the frame is drawn, children ahead of their parents.
    virtual void Arrange() {}
    virtual void Style(BranchStyle& /*style*/) const {}
    virtual void Draw(SpriteBatch& /*batch*/, const DrawContext& /*context*/) {}
    /// Draws what of it goes on into the bars beside the picture, in a window of another shape; by default
    /// nothing.
    virtual void DrawBars(SpriteBatch& /*batch*/, const DrawContext& /*context*/) {}
    /// Whether the object's rectangle stops the pointer.
    virtual bool BlocksPointer() const { return false; }
};
