#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the font library's own name
struct _TTF_Font;

/// A white picture of one character.
struct GlyphImage {
    ImageData image;
    /// Its lower left corner from the pen, in pixels, y up.
    Cell offset{0, 0};
};

/// One weight of the game's typeface. Lengths are in font sizes. If its file is unreadable, that is logged
/// and it draws nothing.
class Font {
public:
    /// How far capitals reach above the baseline.
    static constexpr float kCapHeight = 0.7f;

    static Font& Get(bool bold);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// The font file; empty when it is unreadable.
    std::string_view FileBytes() const { return measuring_ ? bytes_ : std::string_view(); }

    /// The character itself, or a question mark when the font lacks it.
    char32_t Available(char32_t character) const;
    float Advance(char32_t character);
    /// What is added to the advance between these two.
    float Kerning(char32_t left, char32_t right);

    GlyphImage Rasterize(char32_t character, int pixelSize);

private:
    explicit Font(const std::string& resource);

    _TTF_Font* Open() const;
    float Width(std::u32string_view text) const;

    /// The library reads from these for as long as the fonts are open.
    std::string bytes_;
    /// Stays at one large size, so that measurements do not depend on the size drawn.
    _TTF_Font* measuring_ = nullptr;
    _TTF_Font* drawing_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};
