#pragma once

#include <optional>
#include <utility>

#include "engine/canvas/canvas_element.h"
#include "engine/render/sprite.h"

/// Which part of an image its `fillAmount` leaves.
enum class FillMethod {
    /// From the top, clockwise.
    Radial,
    RadialAnticlockwise,
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
};

/// Fills its object's rectangle with a sprite (in nine slices if that has borders), or else with its colour.
class Image final : public CanvasElement {
public:
    Sprite sprite;
    Color color;
    /// Whether it stops the pointer.
    bool raycastTarget = true;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// From 0 to 1. A partly filled sprite is not sliced, and a rounded shape filled radially is a disc.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Radial;

    /// Without a sprite: rounds the corners, up to a pill or a disc. Canvas units.
    float cornerRadius = 0;
    /// Without a sprite: the edge fades out over this many canvas units, as that of a shadow does.
    float softness = 0;
    /// Without a sprite: shades from `color` at the top to this at the bottom, both under `color`'s alpha.
    std::optional<Color> bottomColor;
    /// Goes on into the bars beside the picture, beyond each side that reaches the screen's edge, as a
    /// backdrop or a window's shade does. A plain shade keeps its height there, and beyond its ends goes on
    /// in their colours.
    bool fillsBars = false;
    /// Is drawn in the bars too, as it is, where it reaches past the picture's edge: for what crosses the
    /// edge without filling the bars, so that it is not cut off there.
    bool reachesIntoBars = false;

    Image() = default;
    explicit Image(Sprite picture, Color tint = {}) : sprite(std::move(picture)), color(tint) {}
    explicit Image(Color fill, float radius = 0) : color(fill), cornerRadius(radius) {}

    void Draw(SpriteBatch& batch, const DrawContext& context) override;
    void DrawBars(SpriteBatch& batch, const DrawContext& context) override;
    bool BlocksPointer() const override { return raycastTarget; }
};
