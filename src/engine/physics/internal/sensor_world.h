#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/physics/collider_2d.h"

/// Two colliders that touch; overlaps are ordered by when their colliders were switched on.
struct Overlap {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Ref<Collider2D> first;
    Ref<Collider2D> second;

    bool operator==(const Overlap& other) const { return serials == other.serials; }
    std::strong_ordering operator<=>(const Overlap& other) const { return serials <=> other.serials; }
};

/// False for a collider that is switched off, about to be destroyed or on a body that is not simulated.
bool CanTouch(const Collider2D& collider);

/// Mirrors each enabled collider as a Box2D sensor. The scene owns all motion; Box2D only finds overlaps.
class SensorWorld {
public:
    static SensorWorld& Instance();

    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    /// Moves the sensors to their objects' present poses; the result is sorted.
    std::vector<Overlap> FindOverlaps();

private:
    struct Sensor {
        Ref<Collider2D> collider;
        b2Body* body = nullptr;
        /// Of the body's fixture, in world units.
        Vec2 size{0, 0};
        ColliderShape::Kind kind = ColliderShape::Kind::Box;
    };

    static void FollowCollider(Sensor& sensor);
    static void ReplaceFixture(Sensor& sensor);

    b2World world_{b2Vec2(0, 0)};
    std::map<std::uint64_t, Sensor> sensors_;
    std::unordered_map<const Collider2D*, std::uint64_t> serials_;
    std::uint64_t nextSerial_ = 0;
};
