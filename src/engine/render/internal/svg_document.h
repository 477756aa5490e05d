#pragma once

#include <optional>
#include <string>

#include "engine/render/image_data.h"
#include "engine/render/palette.h"

/// The text of an SVG drawing, ready to be rasterised at any size.
class SvgDocument {
public:
    /// Reads the root element; nothing when the text is not an SVG with a positive size.
    static std::optional<SvgDocument> Parse(std::string text);

    /// The size of the view box, in the drawing's own units.
    float Width() const { return width_; }
    float Height() const { return height_; }
    /// After recolouring.
    const std::string& Text() const { return text_; }

    /// Replaces each `#rrggbb` or `#rgb` colour that the palette lists; a replacement is not replaced again.
    void Recolor(const Palette& palette);

    /// Stretches the view box over exactly that many pixels; an empty image when the drawing is broken.
    ImageData Rasterize(int width, int height) const;

private:
    std::string text_;
    std::string viewBox_;
    float width_ = 0;
    float height_ = 0;
};
