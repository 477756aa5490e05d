/*
 * Homes in on the player's current position each frame with growing speed, and destroys the object
 * once it is near.
 */
#include "gameplay/items/magnetic_item.h"

#include "engine/core/time.h"
#include "gameplay/player/player_controller.h"

void MagneticItem::OnEnable() {
    velocity_ = InitialVelocity;
}

void MagneticItem::Update() {
    velocity_ += Acceleration * Time::Delta();
    const Vec2 position = GetObject().Position();
    const Vec2 way = PlayerController::instance().GetPos() - position;
    const float distance = glm::length(way);
    if (distance < CollideDistance) Collide();
    // At distance 2 a velocity of 0.5 covers a quarter of the way; a step that would overshoot
    // ends on the player instead.
    GetObject().SetPosition(position + (distance > velocity_ ? way * (velocity_ / distance) : way));
}

void MagneticItem::Collide() {
    GetObject().Destroy();
}
