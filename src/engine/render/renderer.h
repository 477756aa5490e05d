#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class SpriteBatch;

/// Something that the camera draws while it is active and enabled.
class Renderer : public Component {
public:
    /// How far a stationary renderer may reach beyond where it was first drawn, in world units.
    static constexpr float kStationaryReach = 4;

    /// Higher is drawn later; of equal ones, the one that woke later.
    int sortingOrder = 0;
    /// A promise to stay in place while enabled, which makes it free of cost off screen. Set it before the
    /// first frame, on what a level has by the hundred.
    bool stationary = false;
    /// Off for one that something else draws, such as a canvas.
    bool seenByCamera = true;
    /// Part of the scene's backdrop, which goes on into the bars beside the picture when the window is of
    /// another shape. There it sees the world that the window shows.
    bool backdrop = false;
    /// Optional; assign one to several renderers to share it.
    std::shared_ptr<Material> material;

    /// The material, made now if there is none.
    Material& GetMaterial();
    /// Whether the main camera has it in view.
    bool IsVisible() const;

    /// Holds all that it draws.
    virtual Rect WorldBounds() const = 0;
    /// `view` is the part of the world that can be seen.
    virtual void Draw(SpriteBatch& batch, const Rect& view) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Color Tinted(Color color) const { return material ? color * material->Tint() : color; }
    /// The upright rectangle around a mapped one.
    static Rect Enclose(const Rect& rect, const Affine& transform);

private:
    friend class RenderList;

    std::uint64_t serial_ = 0;
    /// Renewed on disabling, which drops it from the list.
    Lifetime listed_;
};
