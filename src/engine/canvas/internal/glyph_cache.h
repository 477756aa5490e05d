#pragma once

#include "engine/core/math.h"
#include "engine/render/texture_atlas.h"

/// Which picture of a character is wanted.
struct GlyphKey {
    char32_t character = 0;
    bool bold = false;
    int pixelSize = 0;
    /// How far the shape is grown all round, in half pixels.
    int outlineHalfPixels = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct CachedGlyph {
    AtlasRegion region;
    /// From the pen, in pixels; without area for a character that has no ink.
    Rect bounds;
};

/// The glyph in the atlas, rasterised if it is not there yet. The answer holds for this frame.
const CachedGlyph& GlyphFor(TextureAtlas& atlas, const GlyphKey& key);
