/*
 * Each late update copies the source's position plus the offset, axis by axis.
 */
#include "engine/render/position_constraint.h"

void PositionConstraint::LateUpdate() {
    if (!source) return;
    const Vec2 goal = source->Position() + offset;
    const Vec2 position = GetObject().Position();
    GetObject().SetPosition({followX ? goal.x : position.x, followY ? goal.y : position.y});
}
