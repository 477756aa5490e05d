#pragma once

#include <deque>

#include "engine/render/curve.h"
#include "engine/render/renderer.h"

/// A ribbon along the way that its object has just come.
class TrailRenderer : public Renderer {
public:
    /// How long a spot stays part of it, in scaled seconds.
    float lifetime = 0.2f;
    /// In world units, at the object and at the tail.
    float startWidth = 0.5f;
    float endWidth = 0;
    /// From the object at 0 to the tail at 1.
    Gradient colors;

    /// Forgets the way so far, as after a teleport.
    void Clear() { points_.clear(); }

    Rect WorldBounds() const override;
    void Draw(SpriteBatch& batch, const Rect& view) const override;

    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    /// From the middle to the left edge, for a width of 2.
    Vec2 SideAt(std::size_t index) const;

    /// Newest first; no two neighbours coincide.
    std::deque<Point> points_;
};
