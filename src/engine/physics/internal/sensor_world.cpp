/*
 * Mirrors the registered colliders as Box2D sensors and reports which of them overlap. Add gives
 * each collider a body and a serial number, which the body carries so that a contact can be traced
 * back to its collider. FindOverlaps first moves the bodies to their objects, then steps the world
 * and reads its contacts.
 */
#include "engine/physics/internal/sensor_world.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"

namespace {

/// Box2D cannot hold a shape without an area.
constexpr float kMinSize = 0.001f;

}  // namespace

bool CanTouch(const Collider2D& collider) {
    const GameObject& object = collider.GetObject();
    const auto* body = object.TryGet<Rigidbody2D>();
    return collider.IsActiveAndEnabled() && !object.IsDoomed() && (!body || body->simulated);
}

SensorWorld& SensorWorld::Instance() {
    static SensorWorld world;
    return world;
}

void SensorWorld::Add(Collider2D& collider) {
    const std::uint64_t serial = nextSerial_++;
    b2BodyDef definition;
    // Box2D pairs two sensors only when one of them is dynamic and awake.
    definition.type = b2_dynamicBody;
    definition.allowSleep = false;
    definition.userData.pointer = serial;
    sensors_.emplace(serial, Sensor{.collider = collider, .body = world_.CreateBody(&definition)});
    serials_[&collider] = serial;
}

void SensorWorld::Remove(const Collider2D& collider) {
    const auto entry = serials_.extract(&collider);
    // The entry is empty for a collider that was not registered, and then nothing happens.
    if (entry) world_.DestroyBody(sensors_.extract(entry.mapped()).mapped().body);
}

std::vector<Overlap> SensorWorld::FindOverlaps() {
    for (auto& [serial, sensor] : sensors_) FollowCollider(sensor);
    // A step of no length updates the contacts and moves nothing.
    world_.Step(0, 0, 0);

    std::vector<Overlap> overlaps;
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also keeps contacts for shapes whose bounding boxes meet while the shapes
        // themselves do not.
        if (!contact->IsTouching()) continue;
        // The lower serial goes first, so a pair looks the same whichever way round Box2D holds
        // it.
        const auto [low, high] =
            std::minmax<std::uint64_t>({contact->GetFixtureA()->GetBody()->GetUserData().pointer,
                                        contact->GetFixtureB()->GetBody()->GetUserData().pointer});
        const Overlap overlap{{low, high}, sensors_.at(low).collider, sensors_.at(high).collider};
        if (CanTouch(*overlap.first) && CanTouch(*overlap.second)) overlaps.push_back(overlap);
    }
    std::ranges::sort(overlaps);
    return overlaps;
}

void SensorWorld::FollowCollider(Sensor& sensor) {
    const ColliderShape& shape = sensor.collider->shape;
    const Affine pose = sensor.collider->GetObject().LocalToWorld();

    // The body sits at the shape's centre, offset included, so the fixture itself needs no offset.
    const Vec2 centre = pose.Point(shape.offset);
    const b2Vec2 position(centre.x, centre.y);
    const float radians = std::atan2(pose.xAxis.y, pose.xAxis.x);
    if (position != sensor.body->GetPosition() || radians != sensor.body->GetAngle()) {
        sensor.body->SetTransform(position, radians);
    }

    const Vec2 scale{glm::length(pose.xAxis), glm::length(pose.yAxis)};
    // An object scaled to zero still gets a tiny shape.
    const Vec2 size = glm::max(shape.size * scale, kMinSize);
    // A new fixture loses its contacts, so it is made only when the size or kind differs.
    if (size == sensor.size && shape.kind == sensor.kind) return;
    sensor.size = size;
    sensor.kind = shape.kind;
    ReplaceFixture(sensor);
}

void SensorWorld::ReplaceFixture(Sensor& sensor) {
    if (b2Fixture* old = sensor.body->GetFixtureList()) sensor.body->DestroyFixture(old);

    b2CircleShape circle;
    // A circle cannot stretch, so the longer side counts: a diameter of 2 scaled by 1 and 3 gives
    // a radius of 3.
    circle.m_radius = std::max(sensor.size.x, sensor.size.y) / 2;
    b2PolygonShape box;
    // Box2D expects half the width and height.
    box.SetAsBox(sensor.size.x / 2, sensor.size.y / 2);

    b2FixtureDef definition;
    definition.shape = sensor.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape*>(&circle) : &box;
    definition.isSensor = true;
    // World gets bit 1 and Canvas bit 2. With the mask equal to the category, shapes of different
    // spaces are not paired.
    definition.filter.categoryBits = 1 << static_cast<int>(sensor.collider->Space());
    definition.filter.maskBits = definition.filter.categoryBits;
    sensor.body->CreateFixture(&definition);
}
