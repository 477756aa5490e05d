#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// A square of the grid, or a step between squares; y points up.
using Cell = glm::ivec2;

namespace Direction {
inline constexpr Cell kNone{0, 0};
inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};
}  // namespace Direction

template <>
struct std::hash<Cell> {
    std::size_t operator()(Cell cell) const noexcept {
        return (std::size_t{static_cast<std::uint32_t>(cell.x)} << 32) | static_cast<std::uint32_t>(cell.y);
    }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The vector turned anticlockwise.
Vec2 Rotated(Vec2 vector, float degrees);

/// The shortest turn from one angle to another, in [-180, 180] degrees.
float DeltaAngle(float fromDegrees, float toDegrees);

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A mapping from one plane to another, given by where the axes and the origin land.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    /// The way back; a collapsed mapping sends everything to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};
