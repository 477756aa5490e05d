#include "engine/render/internal/letterbox.h"

#include <algorithm>

namespace {

/// Thinner bars stay black: a few pixels of backdrop are not worth drawing the picture apart for.
constexpr int kThinnestBar = 8;

}  // namespace

Letterbox FitLetterbox(Cell output, Vec2 shape) {
    const Vec2 room = Vec2(output) / shape;
    const Cell size = glm::max(Cell(glm::round(shape * std::min(room.x, room.y))), 1);
    const Cell corner = (output - size) / 2;
    Letterbox box{.window = output, .picture = {corner, corner + size}};

    // The axis along which the picture leaves room: 0 for bars to the left and right.
    const int axis = corner.x >= corner.y ? 0 : 1;
    if (std::min(corner[axis], output[axis] - box.picture.max[axis]) < kThinnestBar) return box;
    PixelRect leading{{0, 0}, output};
    PixelRect trailing = leading;
    leading.max[axis] = box.picture.min[axis];
    trailing.min[axis] = box.picture.max[axis];
    box.bars = {leading, trailing};
    return box;
}
