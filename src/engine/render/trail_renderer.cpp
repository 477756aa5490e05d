/*
 * Keeps a queue of the object's recent positions and draws it as a strip of triangles whose width
 * and colour follow each point's age. `LateUpdate` ages, trims and extends the queue, `Draw` and
 * `WorldBounds` only read it, and disabling empties it.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/game_object.h"

namespace {

// Points at least this far apart give `LeftOf` a direction to normalise; two equal points would
// give NaN.
constexpr float kShortestSegment = 0.01f;

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 direction = glm::normalize(to - from);
    return {-direction.y, direction.x};
}

}  // namespace

Rect TrailRenderer::WorldBounds() const {
    const Vec2 head = GetObject().Position();
    const float reach = std::max(startWidth, endWidth);
    Rect bounds{head, head};
    for (const Point& point : points_) {
        // `reach` is the full width, not half: the sharpest mitre that `SideAt` allows doubles the
        // half width.
        bounds = {glm::min(bounds.min, point.position - reach), glm::max(bounds.max, point.position + reach)};
    }
    return bounds;
}

void TrailRenderer::Draw(SpriteBatch& batch, const Rect&) const {
    if (points_.size() < 2) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float part = Clamp01(points_[i].age / lifetime);
        const Vec2 side = SideAt(i) * glm::mix(startWidth, endWidth, part) / 2.0f;
        const Color color = Tinted(colors.At(part));
        const int left = static_cast<int>(vertices.size());
        vertices.push_back({points_[i].position + side, color});
        vertices.push_back({points_[i].position - side, color});
        // The second point has left = 2 and adds the triangles 0, 1, 2 and 1, 3, 2.
        if (i > 0) indices.insert(indices.end(), {left - 2, left - 1, left, left - 1, left + 1, left});
    }
    batch.DrawTriangles(batch.Atlas().White(), vertices, indices);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // One point past `lifetime` stays, so the ribbon does not lose its last segment before the
    // next point expires too.
    for (Point& point : points_) point.age += Time::Delta();
    while (points_.size() > 1 && points_[points_.size() - 2].age >= lifetime) points_.pop_back();
    // While the object rests, its lone point must not grow old, or the ribbon would start out with
    // the look of its tail.
    if (points_.size() == 1) points_.front().age = Time::Delta();

    const Vec2 position = GetObject().Position();
    if (points_.empty() || glm::distance(position, points_.front().position) >= kShortestSegment) {
        points_.push_front({position, 0});
    }
}

// Needs at least two points. At either end both segments are the same one, which gives a plain
// unit normal.
Vec2 TrailRenderer::SideAt(std::size_t index) const {
    const auto segment = [this](std::size_t first) {
        return LeftOf(points_[first].position, points_[first + 1].position);
    };
    const Vec2 before = segment(index == 0 ? 0 : index - 1);
    const Vec2 after = segment(std::min(index, points_.size() - 2));
    // A mitre keeps the width round a corner, but would be endless where the way doubles back.
    const float alignment = glm::dot(before, after);
    // At a right angle the dot product is 0 and the sum has length 1.41, just what the corner
    // needs.
    return alignment > -0.5f ? (before + after) / (1 + alignment) : before;
}
