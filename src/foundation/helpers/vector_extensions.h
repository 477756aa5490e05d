/*
 * Small pure functions on vectors and grid cells. Arguments come in by value and the result is a
 * new value, so a caller must assign it to change anything. The averages read a span without
 * keeping it.
 */
#pragma once

#include <span>

#include "engine/core/math.h"

/// Copies of a vector with one component replaced or shifted.
namespace Vector2Extensions {

// (3, 4) with x = 7 gives (7, 4).
constexpr Vec2 WithX(Vec2 vector, float x) {
    return {x, vector.y};
}

constexpr Vec2 WithY(Vec2 vector, float y) {
    return {vector.x, y};
}

constexpr Vec2 WithXDelta(Vec2 vector, float xDelta) {
    return {vector.x + xDelta, vector.y};
}

constexpr Vec2 WithYDelta(Vec2 vector, float yDelta) {
    return {vector.x, vector.y + yDelta};
}

/// Zero when there are none.
inline Vec2 Average(std::span<const Vec2> vectors) {
    // Starts at zero, which is also the answer for an empty span; dividing by its size would be a
    // division by zero. The average of (0, 0) and (4, 2) is (2, 1).
    Vec2 sum(0);
    for (const Vec2& vector : vectors) sum += vector;
    return vectors.empty() ? sum : sum / static_cast<float>(vectors.size());
}

}  // namespace Vector2Extensions

/// The same in three dimensions.
namespace Vector3Extensions {

constexpr Vec3 WithX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

constexpr Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

constexpr Vec3 WithZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

// The three shifts go through the matching replacement function, so the other two components are
// carried over in one place.
constexpr Vec3 WithXDelta(Vec3 vector, float xDelta) {
    return WithX(vector, vector.x + xDelta);
}

constexpr Vec3 WithYDelta(Vec3 vector, float yDelta) {
    return WithY(vector, vector.y + yDelta);
}

constexpr Vec3 WithZDelta(Vec3 vector, float zDelta) {
    return WithZ(vector, vector.z + zDelta);
}

inline Vec3 Average(std::span<const Vec3> vectors) {
    Vec3 sum(0);
    for (const Vec3& vector : vectors) sum += vector;
    return vectors.empty() ? sum : sum / static_cast<float>(vectors.size());
}

}  // namespace Vector3Extensions

/// A grid cell's four neighbours.
namespace Vector3IntExtensions {

// Up is towards larger y: the cell above (2, 3) is (2, 4).
constexpr Cell Above(Cell cell) {
    return {cell.x, cell.y + 1};
}

constexpr Cell Below(Cell cell) {
    return {cell.x, cell.y - 1};
}

// Left is towards smaller x: (2, 3) gives (1, 3).
constexpr Cell LeftSide(Cell cell) {
    return {cell.x - 1, cell.y};
}

constexpr Cell RightSide(Cell cell) {
    return {cell.x + 1, cell.y};
}

}  // namespace Vector3IntExtensions
