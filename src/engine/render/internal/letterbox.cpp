#include "engine/render/internal/letterbox.h"

#include <algorithm>

namespace {

/// Thinner bars stay black: a blur there would read as a smudge.
constexpr int kThinnestBar = 8;
/// The share of the picture's width or height that is blurred into each bar.
constexpr int kStripsPerPicture = 8;

}  // namespace

Letterbox FitLetterbox(Cell output, Vec2 shape) {
    const Vec2 room = Vec2(output) / shape;
    const Cell size = glm::max(Cell(glm::round(shape * std::min(room.x, room.y))), 1);
    const Cell corner = (output - size) / 2;
    Letterbox box{.picture = {corner, corner + size}};

    // The axis along which the picture leaves room: 0 for bars to the left and right.
    const int axis = corner.x >= corner.y ? 0 : 1;
    if (std::min(corner[axis], output[axis] - box.picture.max[axis]) < kThinnestBar) return box;
    const int strip = std::max(size[axis] / kStripsPerPicture, 1);
    for (const bool first : {true, false}) {
        LetterboxBar bar{
            .area = {{0, 0}, output}, .strip = {{0, 0}, size}, .beside = axis == 0, .leading = first};
        if (first) {
            bar.area.max[axis] = box.picture.min[axis];
            bar.strip.max[axis] = strip;
        } else {
            bar.area.min[axis] = box.picture.max[axis];
            bar.strip.min[axis] = size[axis] - strip;
        }
        box.bars.push_back(bar);
    }
    return box;
}
