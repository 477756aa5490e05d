#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/internal/render_device.h"

/// One bar beside the picture, filled with a blurred copy of the strip of the picture along that side.
struct LetterboxBar {
    /// In the window's pixels.
    PixelRect area;
    /// In the picture's pixels: the strip that touches the bar.
    PixelRect strip;
    /// To the left or the right of the picture, rather than above or below it.
    bool beside = true;
    /// To the left of the picture, or above it.
    bool leading = true;
};

/// The picture as large as it fits in a window of another shape, in the middle.
struct Letterbox {
    /// In the window's pixels.
    PixelRect picture;
    /// Two bars, or none where they would be thinner than a few pixels.
    std::vector<LetterboxBar> bars;
};

/// For a window of `output` pixels and a picture of the shape of `shape`.
Letterbox FitLetterbox(Cell output, Vec2 shape);
