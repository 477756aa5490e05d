#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A circle or a box, in the local units of its object.
struct ColliderShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Box;
    /// A circle's is its diameter.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    static ColliderShape Circle(float radius, Vec2 offset = {0, 0}) {
        return {Kind::Circle, Vec2(2 * radius), offset};
    }
    static ColliderShape Box(Vec2 size, Vec2 offset = {0, 0}) { return {Kind::Box, size, offset}; }
    bool operator==(const ColliderShape&) const = default;
};

/// Colliders touch only within one space, since the canvas and the world count in different units.
enum class ContactSpace { World, Canvas };

/// An area that follows its object's pose and activation, and reports overlaps without pushing anything.
/// Overlaps are looked for once per fixed step, so a moving collider must be longer than its step.
class Collider2D final : public Component {
public:
    explicit Collider2D(ColliderShape area = {}, ContactSpace space = ContactSpace::World)
        : shape(area), space_(space) {}

    ColliderShape shape;

    ContactSpace Space() const { return space_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ContactSpace space_;
};
