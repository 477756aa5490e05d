#pragma once

#include "engine/canvas/canvas_element.h"

/// Fades an object together with everything below it; nested groups multiply.
class CanvasGroup final : public CanvasElement {
public:
    float alpha = 1;
    /// Off lets the pointer through the whole branch. A faded-out branch blocks it like any other.
    bool blocksRaycasts = true;

    void Style(BranchStyle& style) const override {
        style.tint.a *= Clamp01(alpha);
        style.blocksPointer &= blocksRaycasts;
    }
};
