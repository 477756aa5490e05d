/*
 * Describes a drawing as a pointer to an `Artwork`, found by name and palette, plus a size, pivot
 * and borders. The `With` methods change a copy, and raster work passes to the artwork; without
 * one, the SVG size is zero and the raster empty.
 */
#include "engine/render/sprite.h"

#include "engine/render/internal/artwork.h"

Sprite::Sprite(std::string_view name) : artwork_(&Artwork::Named(std::string(name), {})) {}

Sprite Sprite::WithSize(Vec2 size) const {
    Sprite copy = *this;
    copy.size_ = size;
    return copy;
}

Sprite Sprite::WithPivot(Vec2 pivot) const {
    Sprite copy = *this;
    copy.pivot_ = pivot;
    return copy;
}

Sprite Sprite::WithBorders(Borders borders) const {
    Sprite copy = *this;
    copy.borders_ = borders;
    return copy;
}

Sprite Sprite::WithPalette(const Palette& palette) const {
    Sprite copy = *this;
    if (artwork_) copy.artwork_ = &Artwork::Named(Name(), palette);
    return copy;
}

bool Sprite::Exists() const {
    return SvgSize().x > 0;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return artwork_ ? artwork_->Name() : none;
}

Vec2 Sprite::SvgSize() const {
    return artwork_ ? artwork_->Size() : Vec2{0, 0};
}

Vec2 Sprite::Size() const {
    // An SVG 256 units wide is 2 world units wide, unless a size was set.
    return size_ ? *size_ : SvgSize() / kSvgUnitsPerWorldUnit;
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size();
    // A pivot of (0.5, 0) with a size of (2, 1) gives (-1, 0) to (1, 1).
    return {-pivot_ * size, (1.0f - pivot_) * size};
}

std::optional<Rect> Sprite::InkBounds() const {
    const std::optional<Rect> ink = artwork_ ? artwork_->Ink() : std::nullopt;
    if (!ink) return std::nullopt;
    const Rect bounds = Bounds();
    if (borders_ != Borders{}) return bounds;
    // The ink comes as shares of the drawing, so it scales with the bounds.
    return Rect{glm::mix(bounds.min, bounds.max, ink->min), glm::mix(bounds.min, bounds.max, ink->max)};
}

ImageData Sprite::Rasterize(Cell pixels) const {
    return artwork_ ? artwork_->Rasterize(pixels) : ImageData();
}
