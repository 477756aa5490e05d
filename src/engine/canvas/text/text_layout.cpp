/*
 * Sets marked-up text in lines and then places its glyphs. LayOutText decodes the markup into
 * letters measured in font sizes, so the same letters can be broken again at each size that
 * FittingFontSize tries. The chosen size is applied only when the pens are placed. PixelPens later
 * snaps a finished layout to a pixel grid without changing its line breaks.
 */
#include "engine/canvas/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/canvas/internal/font.h"
#include "engine/canvas/text/rich_text.h"

namespace {

constexpr float kSmallestFontSize = 4;
constexpr float kShrinkStep = 0.95f;
/// Lets a text fit a box that was sized from it, in spite of rounding.
constexpr float kSlack = 0.01f;

/// Lengths are in font sizes.
struct Letter {
    PlacedGlyph glyph;
    /// Towards the letter before it.
    float kerning = 0;
    float advance = 0;

    bool Is(char32_t character) const { return glyph.character == character; }
};

struct Line {
    std::size_t begin = 0;
    // One past the last letter; a newline that ends the line is not included.
    std::size_t end = 0;
    float width = 0;
    // Set when the line ends inside a word, which makes FittingFontSize reject the size.
    bool splitsWord = false;
};

/// Takes the next character off UTF-8 text; a damaged one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length. For the bytes C3 A9 it is 2, the mask leaves
    // 3, and 3 << 6 | 0x29 gives 0xE9. A length of 1 is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, so it is read again as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<Letter> LettersOf(std::string_view markup, bool allBold) {
    std::vector<Letter> letters;
    for (const TextRun& run : ParseRichText(markup)) {
        const bool bold = allBold || run.bold;
        Font& font = Font::Get(bold);
        for (std::string_view rest = run.text; !rest.empty();) {
            char32_t character = TakeCharacter(rest);
            if (character == U'\r') continue;
            // Newlines must survive for NextLine; other control characters, such as tabs, become
            // blanks.
            if (character != U'\n') character = character < U' ' ? U' ' : font.Available(character);
            const float kerning =
                letters.empty() ? 0 : font.Kerning(letters.back().glyph.character, character);
            letters.push_back({{character, bold, run.color}, kerning, font.Advance(character)});
        }
    }
    return letters;
}

// Blanks belong to the line they end, but its width stops at the last visible letter, so trailing
// blanks neither force a break nor disturb the alignment.
Line NextLine(const std::vector<Letter>& letters, std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> atLastBlank;
    float pen = 0;
    for (std::size_t i = begin; i < letters.size() && !letters[i].Is(U'\n'); ++i) {
        // The first letter's kerning refers to a letter on the previous line, so it is left out.
        pen += (i > begin ? letters[i].kerning : 0) + letters[i].advance;
        if (letters[i].Is(U' ')) {
            if (line.width > 0) atLastBlank = Line{begin, i + 1, line.width};
        } else if (pen > maxWidth && i > begin) {
            // Falls back to splitting the word when no blank follows a visible letter. Requiring i
            // > begin leaves at least one letter on the line, without which BreakLines would never
            // advance in a narrow box.
            return atLastBlank.value_or(Line{begin, i, line.width, true});
        } else {
            line.width = pen;
        }
        line.end = i + 1;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, const TextBox& box, float fontSize) {
    // The box is converted to font sizes: 200 units at size 40 allow 5.
    const float maxWidth = box.wrap ? (box.size.x + kSlack) / fontSize : std::numeric_limits<float>::max();
    std::vector<Line> lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = lines.emplace_back(NextLine(letters, begin, maxWidth)).end;
        if (end == letters.size()) return lines;
        // Text that ends in a newline gets one more, empty line.
        begin = letters[end].Is(U'\n') ? end + 1 : end;
    }
}

/// In font sizes.
Vec2 SizeOf(const std::vector<Line>& lines, const TextBox& box) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            1 + static_cast<float>(lines.size() - 1) * box.lineHeight};
}

// Lines are broken anew at each step, since a smaller size fits more letters on a line. The last
// step may land slightly below the smallest size, and the text may still not fit there.
float FittingFontSize(const std::vector<Letter>& letters, const TextBox& box) {
    float fontSize = box.fontSize;
    while (box.shrink && fontSize > kSmallestFontSize) {
        const std::vector<Line> lines = BreakLines(letters, box, fontSize);
        const Vec2 size = SizeOf(lines, box) * fontSize - kSlack;
        if (size.x <= box.size.x && size.y <= box.size.y && std::ranges::none_of(lines, &Line::splitsWord))
            break;
        fontSize *= kShrinkStep;
    }
    return fontSize;
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextBox& box) {
    const std::vector<Letter> letters = LettersOf(markup, box.bold);
    // The later steps divide by the font size and need at least one letter.
    if (letters.empty() || box.fontSize <= 0) return {};

    const float fontSize = FittingFontSize(letters, box);
    const std::vector<Line> lines = BreakLines(letters, box, fontSize);
    TextLayout layout{{}, fontSize, static_cast<int>(lines.size()), SizeOf(lines, box) * fontSize};

    // Capitals sit in the middle of their line, so that a caption looks centred on its button.
    const float top = layout.size.y + (box.size.y - layout.size.y) * box.alignment.y;
    // Centres the capitals in a height of one font size: were kCapHeight 0.7, the baseline would
    // lie 0.85 below the top, leaving 0.15 above and below them.
    Vec2 pen{0, top - (1 + Font::kCapHeight) / 2 * fontSize};
    for (const Line& line : lines) {
        pen.x = (box.size.x - line.width * fontSize) * box.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += letters[i].kerning * fontSize;
            // Blanks move the pen but leave no glyph.
            if (!letters[i].Is(U' ')) {
                PlacedGlyph& glyph = layout.glyphs.emplace_back(letters[i].glyph);
                glyph.pen = pen;
                glyph.advance = letters[i].advance * fontSize;
            }
            pen.x += letters[i].advance * fontSize;
        }
        pen.y -= box.lineHeight * fontSize;
    }
    return layout;
}

std::vector<Vec2> PixelPens(const TextLayout& layout, const PixelGrid& grid) {
    const std::vector<PlacedGlyph>& glyphs = layout.glyphs;
    // The advances are those of the glyphs' own pictures, which may be a little larger or smaller than the
    // text itself.
    const float glyphPixelsPerUnit = static_cast<float>(grid.glyphPixels) / layout.fontSize;
    const auto stepAfter = [&](std::size_t i) {
        // Taken between pens, so it includes kerning and any blanks skipped between the two
        // glyphs.
        return std::round((glyphs[i + 1].pen.x - glyphs[i].pen.x) * glyphPixelsPerUnit);
    };

    std::vector<Vec2> pens(glyphs.size());
    for (std::size_t begin = 0, end = 0; begin < glyphs.size(); begin = end) {
        end = begin + 1;
        float width = 0;
        // Exact comparison works because LayOutText gives all glyphs of a line the same pen
        // height.
        for (; end < glyphs.size() && glyphs[end].pen.y == glyphs[begin].pen.y; ++end)
            width += stepAfter(end - 1);
        const PlacedGlyph& last = glyphs[end - 1];
        width += std::round(last.advance * glyphPixelsPerUnit);

        const float exactLeft = grid.corner.x + glyphs[begin].pen.x * grid.pixelsPerUnit.x;
        const float exactWidth = (last.pen.x + last.advance - glyphs[begin].pen.x) * grid.pixelsPerUnit.x;
        // Shares the rounding error out by alignment: if the exact width is 100.4 and the rounded
        // one 103, a centred line starts 1.3 pixels further left before rounding.
        float x = std::round(exactLeft + (exactWidth - width) * grid.alignment);
        for (std::size_t i = begin; i < end; ++i) {
            pens[i] = {x, std::round(grid.corner.y + glyphs[i].pen.y * grid.pixelsPerUnit.y)};
            if (i + 1 < end) x += stepAfter(i);
        }
    }
    return pens;
}
