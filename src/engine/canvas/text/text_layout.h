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
