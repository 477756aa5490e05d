#pragma once

#include "engine/core/math.h"
#include "engine/render/internal/render_device.h"

/// The picture as large as it fits in a window of `output` pixels, in the middle, for a picture of the shape
/// of `shape`.
Letterbox FitLetterbox(Cell output, Vec2 shape);
