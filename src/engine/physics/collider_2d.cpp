/*
 * Registers the collider with the sensor world while it is enabled.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/internal/sensor_world.h"

void Collider2D::OnEnable() {
    SensorWorld::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    SensorWorld::Instance().Remove(*this);
}
