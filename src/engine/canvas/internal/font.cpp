/*
 * Reads a font file into memory and answers questions of measuring and drawing through SDL_ttf.
 * The same bytes are opened twice: one handle stays at a size of 1000 for measurements, while the
 * other is set to the wanted size for each picture. Advances and kernings are worked out once,
 * divided by that size of 1000 and kept in maps.
 */
#include "engine/canvas/internal/font.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

constexpr int kMeasuringSize = 1000;

// Expects four bytes to a pixel with alpha in the highest, as blended rendering gives. The pitch
// counts bytes, so the row is found before the cast.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

/// The inked part of the surface with a clear pixel all round, which keeps its edges soft when it is
/// filtered.
GlyphImage Cropped(const SDL_Surface& surface, Cell pen) {
    // Both corners start beyond the opposite end, so the first inked pixel sets them, and without
    // ink `last.x` is still -1.
    Cell first{surface.w, surface.h};
    Cell last{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // Ink in columns 3 to 5 gives a width of 5, one clear column on each side. With the baseline
    // at row 20 and the last ink in row 19, the offset is -1: just the clear row lies below the
    // line.
    GlyphImage glyph{ImageData(last.x - first.x + 3, last.y - first.y + 3, {255, 255, 255, 0}),
                     {first.x - 1 - pen.x, pen.y - last.y - 2}};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            glyph.image.At(x - first.x + 1, y - first.y + 1).a = AlphaAt(surface, x, y);
        }
    }
    return glyph;
}

}  // namespace

// The first call loads both weights, whichever is asked for.
Font& Font::Get(bool bold) {
    static Font boldFont("fonts/Quicksand-Bold.ttf");
    static Font mediumFont("fonts/Quicksand-Medium.ttf");
    return bold ? boldFont : mediumFont;
}

Font::Font(const std::string& resource) : bytes_(Assets::Read(resource).value_or("")) {
    TTF_Init();
    measuring_ = Open();
    drawing_ = Open();
    if (!measuring_ || !drawing_) Log::Error("The font '" + resource + "' is missing or unreadable");
}

// The fonts have to be closed before the library shuts down, and `bytes_` outlives both steps
// because members go after this body.
Font::~Font() {
    TTF_CloseFont(measuring_);
    TTF_CloseFont(drawing_);
    TTF_Quit();
}

char32_t Font::Available(char32_t character) const {
    return measuring_ && TTF_GlyphIsProvided32(measuring_, character) ? character : U'?';
}

float Font::Advance(char32_t character) {
    // A new entry starts at zero and stays so when the font did not open.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew && measuring_) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The order of the pair is part of the key, since AV and VA may differ.
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
    // The library's kerning call knows only the older kind of table, so the pair is shaped and measured.
    if (isNew && measuring_ && std::max(left, right) <= 0xFFFF) {
        const char32_t pair[]{left, right};
        // If the pair measures 1.7 between bars, the bars alone 0.5 and each advance is 0.65, the
        // kerning is -0.1.
        entry->second = Width({pair, 2}) - Width({}) - Advance(left) - Advance(right);
    }
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t character, int pixelSize) {
    if (!drawing_ || TTF_SetFontSize(drawing_, pixelSize) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(drawing_, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface grows for ink that lies left of the pen or above the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing_, character, &left, nullptr, nullptr, &top, nullptr);
    // A left edge of -3 puts the pen in column 3 of the surface.
    return Cropped(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(drawing_))});
}

_TTF_Font* Font::Open() const {
    if (bytes_.empty()) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The library closes the source itself, also when opening fails.
    TTF_Font* font = TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

float Font::Width(std::u32string_view text) const {
    // Between two bars, so that no overhang of the text itself counts.
    std::vector<Uint16> units{'|'};
    // Each character is cut to 16 bits, which is why `Kerning` turns larger ones away.
    units.insert(units.end(), text.begin(), text.end());
    units.insert(units.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(measuring_, units.data(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}
