#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// The room a text is given, and how it may use it.
struct TextBox {
    Vec2 size{0, 0};
    float fontSize = 0;
    /// In font sizes.
    float lineHeight = 1.25f;
    Vec2 alignment{0.5f, 0.5f};
    bool bold = false;
    bool wrap = false;
    bool shrink = false;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    bool bold = false;
    std::optional<Color> color;
    /// The start of its baseline, from the lower left corner of the box.
    Vec2 pen{0, 0};
    /// From its pen to the next letter's, before kerning.
    float advance = 0;
};

/// A text set in lines. It does not depend on the resolution it is drawn at.
struct TextLayout {
    /// Without the blanks.
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size{0, 0};
};

/// Sets rich text in a box. Lines break at blanks, and inside a word only when that alone is too wide.
TextLayout LayOutText(std::string_view markup, const TextBox& box);

/// How a layout lies on a grid of pixels.
struct PixelGrid {
    /// Where the box's lower left corner falls, in pixels.
    Vec2 corner{0, 0};
    /// Pixels to a unit of the box, along each axis.
    Vec2 pixelsPerUnit{1, 1};
    /// The size in pixels at which the glyphs are drawn.
    int glyphPixels = 1;
    /// The box's horizontal alignment, 0 for the left.
    float alignment = 0.5f;
};

/// The pens of the glyphs on whole pixels. Each glyph lies its own rounded advance from the one before, so
/// that like letters keep like gaps at any size; rounding each pen alone would let them drift apart by a
/// pixel. Each line keeps its alignment in the box to within half a pixel.
std::vector<Vec2> PixelPens(const TextLayout& layout, const PixelGrid& grid);
