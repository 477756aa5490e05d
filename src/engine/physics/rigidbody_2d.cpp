/*
 * Adds gravity to the velocity, then moves the object by the new velocity, while simulated.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

void Rigidbody2D::FixedUpdate() {
    if (!simulated) return;
    velocity.y -= kGravity * gravityScale * Time::Delta();
    GetObject().SetPosition(GetObject().Position() + velocity * Time::Delta());
}
