#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Shows a sprite at its object's pose.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Sprite& sprite = {}, int order = 0) : sprite(sprite) {
        sortingOrder = order;
    }

    Sprite sprite;
    Color color;
    /// Mirror it about the pivot.
    bool flipX = false;
    bool flipY = false;

    Rect WorldBounds() const override;
    /// What the sprite's opaque pixels cover, as `WorldBounds`; nothing when it shows nothing.
    std::optional<Rect> WorldInkBounds() const;
    void Draw(SpriteBatch& batch, const Rect& view) const override;

private:
    Affine Pose() const;
    void DrawScrolled(SpriteBatch& batch, Vec2 offset) const;
};
