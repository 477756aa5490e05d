/*
 * Converts colours between RGB and HSV, reads colours from text and samples a gradient cyclically.
 * Each HSV setter reads the two other components, then rebuilds the colour through `FromHsv`,
 * which doesn't carry the alpha over.
 */
#include "foundation/helpers/color_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "foundation/helpers/math_utils.h"

namespace ColorExtensions {
namespace {

float Chroma(Color col) {
    return GetLuminance(col) - std::min({col.r, col.g, col.b});
}

Color FromHsv(float hue, float saturation, float value) {
    // Each channel is the same trapezoid over six hue sectors, shifted by its own offset. For hue
    // 0 and full saturation and value, the sectors are 5, 3 and 1, which give 1, 0 and 0: red.
    const auto channel = [&](float firstSector) {
        const float sector = MathExtensions::Mod(firstSector + hue * 6, 6.0f);
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

float GetHue(Color col) {
    const float chroma = Chroma(col);
    // A grey has no hue, and its zero chroma would be the divisor below.
    if (chroma == 0) return 0;
    const float largest = GetLuminance(col);
    // Wraps reds that lean to blue: for (1, 0, 0.5) the quotient -0.5 becomes 5.5, a hue of about
    // 0.92.
    if (largest == col.r) return MathExtensions::Mod((col.g - col.b) / chroma, 6.0f) / 6;
    if (largest == col.g) return (2 + (col.b - col.r) / chroma) / 6;
    return (4 + (col.r - col.g) / chroma) / 6;
}

float GetSaturation(Color col) {
    return GetLuminance(col) == 0 ? 0 : Chroma(col) / GetLuminance(col);
}

float GetLuminance(Color col) {
    return std::max({col.r, col.g, col.b});
}

Color SetHue(Color col, float hue) {
    return FromHsv(hue, GetSaturation(col), GetLuminance(col));
}

Color SetSaturation(Color col, float saturation) {
    // A grey counts as hue 0, so raising its saturation tints it red.
    return FromHsv(GetHue(col), saturation, GetLuminance(col));
}

Color SetLuminance(Color col, float value) {
    return FromHsv(GetHue(col), GetSaturation(col), value);
}

}  // namespace ColorExtensions

namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},   {"white", 0xFFFFFF},  {"grey", 0x808080},   {"red", 0xFF0000},
    {"green", 0x008000},   {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A}};

}  // namespace

Color ColorUtils::HexStrToColor(std::string_view hex) {
    if (hex.empty()) throw std::invalid_argument("The colour text is empty");
    // The emptiness check comes first, so a lone "#" gives white instead of throwing.
    if (hex.starts_with('#')) hex.remove_prefix(1);
    for (const auto& [name, rgb] : kNamedColors) {
        // Names match in lower case only; "Red" falls through to the digits and ends as white.
        if (name == hex) return Color::Hex(rgb);
    }

    // Up to four characters mean one digit per channel, more mean two. Five leave a remainder and
    // give white.
    const size_t digits = hex.size() > 4 ? 2 : 1;
    const size_t count = hex.size() / digits;
    if (hex.size() % digits != 0 || count < 3 || count > 4) return Colors::kWhite;

    // Alpha stays 1 when the text has only three channels.
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = hex.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that isn't a hex digit, so a pair like "1g" is
        // caught by where it ended.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return Colors::kWhite;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color MiscExtensions::EvaluateCircular(const Gradient& grad, float f) {
    // `floor` rounds down for negatives too, so -0.25 samples at 0.75.
    return grad.At(f - std::floor(f));
}
