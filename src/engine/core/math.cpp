/*
 * Builds and inverts the plane mappings and does the angle arithmetic beside them; a vector is
 * turned by a mapping with unit scale and no offset.
 */
#include "engine/core/math.h"

#include <cmath>

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).Vector(vector);
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // The remainder is taken to the nearest whole turn: from 350 to 10 the difference is -340,
    // which becomes 20.
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}
