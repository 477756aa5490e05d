#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image_data.h"
#include "engine/render/palette.h"

class Artwork;

/// The margins of a nine-slice drawing that keep their size when it is stretched, in SVG units.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static Borders All(float margin) { return {margin, margin, margin, margin}; }
    bool operator==(const Borders&) const = default;
};

/// A drawing and how it is placed. Cheap to copy; nothing is read or rasterised until it is needed.
class Sprite {
public:
    static constexpr float kSvgUnitsPerWorldUnit = 128;

    /// No drawing.
    Sprite() = default;
    /// "ui/coin" is the resource "art/ui/coin.svg". One that is missing is logged when first drawn.
    explicit Sprite(std::string_view name);

    /// In world units, in place of the size that the SVG has.
    [[nodiscard]] Sprite WithSize(Vec2 size) const;
    /// The point that sits on the object, from (0, 0) at the lower left to (1, 1); the middle by default.
    [[nodiscard]] Sprite WithPivot(Vec2 pivot) const;
    [[nodiscard]] Sprite WithBorders(Borders borders) const;
    [[nodiscard]] Sprite WithPalette(const Palette& palette) const;

    /// Whether it names a drawing at all.
    explicit operator bool() const { return artwork_ != nullptr; }
    /// Whether that drawing is there and readable.
    bool Exists() const;
    const std::string& Name() const;

    /// The size of the SVG's view box; zero when it does not exist.
    Vec2 SvgSize() const;
    /// In world units.
    Vec2 Size() const;
    /// What it covers around its pivot, in world units.
    Rect Bounds() const;
    /// What its opaque pixels cover around its pivot, in world units, to within a pixel of a small raster;
    /// nothing when it shows nothing. A drawing with borders stretches unevenly and counts as all ink.
    std::optional<Rect> InkBounds() const;
    const Borders& GetBorders() const { return borders_; }

    /// The drawing stretched over that many pixels; empty when it does not exist.
    ImageData Rasterize(Cell pixels) const;

    bool operator==(const Sprite&) const = default;

private:
    friend class SpriteBatch;

    Artwork* artwork_ = nullptr;
    std::optional<Vec2> size_;
    Vec2 pivot_{0.5f, 0.5f};
    Borders borders_;
};
