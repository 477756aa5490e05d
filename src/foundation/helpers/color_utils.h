#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/curve.h"

/// Copies of a colour with one channel changed. Hue, saturation and luminance (the HSV value) are in [0, 1].
namespace ColorExtensions {

constexpr Color WithR(Color color, float val) {
    return {val, color.g, color.b, color.a};
}

constexpr Color WithG(Color color, float val) {
    return {color.r, val, color.b, color.a};
}

constexpr Color WithB(Color color, float val) {
    return {color.r, color.g, val, color.a};
}

constexpr Color WithA(Color color, float val) {
    return color.WithAlpha(val);
}

constexpr Color SetAlpha(Color col, float alpha) {
    return col.WithAlpha(alpha);
}

float GetHue(Color col);
float GetSaturation(Color col);
float GetLuminance(Color col);

/// Each gives an opaque colour.
Color SetHue(Color col, float hue);
Color SetSaturation(Color col, float saturation);
Color SetLuminance(Color col, float value);

}  // namespace ColorExtensions

namespace ColorUtils {

/// Reads 3, 4, 6 or 8 hex digits or a common name such as "red", with or without "#".
/// Throws for an empty text; any other gives white.
Color HexStrToColor(std::string_view hex);

}  // namespace ColorUtils

namespace MiscExtensions {

/// The gradient's colour at the fractional part of `f`.
Color EvaluateCircular(const Gradient& grad, float f);

}  // namespace MiscExtensions
