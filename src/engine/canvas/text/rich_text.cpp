/*
 * Turns markup into runs of equal look in one pass over its bytes. ParseRichText offers each
 * bracketed piece to OpenTags, which either changes the current look or refuses it; refused pieces
 * are copied as text. StripRichText joins the same runs, so both agree on what counts as a tag.
 */
#include "engine/canvas/text/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

constexpr std::string_view kColorTag = "color=";

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 13> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x00C000},
    {"grey", 0x808080},
    {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<Color> ParseHexColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    // Parsing must reach the end, so a bad digit anywhere rejects the colour. Empty input and
    // overlong numbers get past this check and are refused by the length switch.
    if (std::from_chars(begin, end, value, 16).ptr != end) return std::nullopt;
    switch (digits.size()) {
        case 3:
            // Spreads the three digits out and doubles each: F80 becomes 0x0F0800, and times 0x11
            // that is 0xFF8800.
            return Color::Hex(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6:
            return Color::Hex(value);
        case 8:
            return Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
        default:
            return std::nullopt;
    }
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    return std::nullopt;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    /// Takes what stands between the brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b" && boldDepth_ > 0) {
            --boldDepth_;
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else {
            // A closing tag with nothing to close also ends up here and is refused, as is a colour
            // that cannot be read.
            const auto color =
                tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors_.push_back(*color);
        }
        return true;
    }

    void Append(std::vector<TextRun>& runs, char byte) const {
        const bool bold = boldDepth_ > 0;
        const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        // A new run starts only when the look differs from the last run's, so tags that enclose
        // nothing do not split the text.
        if (runs.empty() || runs.back().bold != bold || runs.back().color != color) {
            runs.push_back({"", bold, color});
        }
        runs.back().text += byte;
    }

private:
    int boldDepth_ = 0;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    OpenTags tags;
    for (std::size_t at = 0; at < markup.size(); ++at) {
        // The search stops at either bracket, so in "a < b <b>" the first bracket meets another
        // opening one and stays text, while the second still starts a tag.
        const std::size_t end = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : markup.npos;
        if (end != markup.npos && markup[end] == '>' && tags.Apply(markup.substr(at + 1, end - at - 1))) {
            // The loop's increment then steps over the closing bracket.
            at = end;
        } else {
            tags.Append(runs, markup[at]);
        }
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string text;
    for (const TextRun& run : ParseRichText(markup)) text += run.text;
    return text;
}
