#pragma once

#include "engine/canvas/canvas_element.h"

/// Cuts off, for the eye and the pointer, what lies outside the upright bounds of its object.
class RectMask final : public CanvasElement {
public:
    void Style(BranchStyle& style) const override { style.clips = true; }
};
