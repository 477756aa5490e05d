/*
 * Supplies pictures of characters from the texture atlas and makes them on demand. A request is
 * looked up in one map shared by all callers; if the atlas does not hold its region, the font
 * rasterises the character, an outline is grown where wanted, and the new entry replaces the old.
 */
#include "engine/canvas/internal/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/canvas/internal/font.h"

namespace {

// An inked pixel with a neighbour less than half covered. It reads all four neighbours, so it must
// not be asked about the border of the picture.
bool IsEdge(const ImageData& image, int x, int y) {
    if (image.At(x, y).a == 0) return false;
    return std::min({image.At(x - 1, y).a, image.At(x + 1, y).a, image.At(x, y - 1).a,
                     image.At(x, y + 1).a}) < 128;
}

/// Grows a shape by stamping a soft disc on each pixel of its edge. Relies on the clear rim of the picture.
GlyphImage Grown(const GlyphImage& glyph, float radius) {
    const ImageData& source = glyph.image;
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    // For a radius of 1.5 the stamp is 5 wide, with 382 in the middle, 127 one pixel away and -127
    // two away.
    std::vector<int> stamp;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            stamp.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }

    ImageData grown(source.width + 2 * reach, source.height + 2 * reach, {255, 255, 255, 0});
    for (int y = 1; y < source.height - 1; ++y) {
        for (int x = 1; x < source.width - 1; ++x) {
            const std::uint8_t coverage = source.At(x, y).a;
            std::uint8_t& own = grown.At(x + reach, y + reach).a;
            // Pixels inside the shape get no stamp, so their coverage is copied here.
            own = std::max(own, coverage);
            if (!IsEdge(source, x, y)) continue;
            for (int row = 0; row < side; ++row) {
                Pixel* pixels = &grown.At(x, y + row);
                const int* stampRow = &stamp[static_cast<std::size_t>(row) * side];
                for (int column = 0; column < side; ++column) {
                    // A full edge pixel thus gives 255 one pixel away and 128 two away, half
                    // covered, which makes a reach of 1.5.
                    const int alpha = stampRow[column] + coverage;
                    if (alpha > pixels[column].a) pixels[column].a = alpha < 255 ? alpha : 255;
                }
            }
        }
    }
    // The picture gained `reach` pixels on the left and below, so its corner moves out by as much.
    return {std::move(grown), glyph.offset - reach};
}

}  // namespace

const CachedGlyph& GlyphFor(TextureAtlas& atlas, const GlyphKey& key) {
    static std::map<GlyphKey, CachedGlyph> cache;
    if (const auto found = cache.find(key); found != cache.end() && atlas.Holds(found->second.region))
        return found->second;

    GlyphImage glyph = Font::Get(key.bold).Rasterize(key.character, key.pixelSize);
    // A character without ink is remembered too, with bounds that have no area.
    if (glyph.image.IsEmpty()) return cache[key] = {atlas.White(), {}};
    if (key.outlineHalfPixels > 0) glyph = Grown(glyph, static_cast<float>(key.outlineHalfPixels) / 2);
    const Cell size{glyph.image.width, glyph.image.height};
    return cache[key] = {atlas.Add(glyph.image), {glyph.offset, glyph.offset + size}};
}
