/*
 * Makes one-pixel images from float channels, each clamped to 0 to 1 and rounded to a byte: 0.5
 * becomes 128 and 1.7 becomes 255.
 */
#include "ui/devpanel/admin_ui_style.h"

#include <cmath>
#include <cstdint>

namespace AdminUIStyle {

ImageData CreateSolidColorTexture(Color color) {
    return CreateSolidColorTexture(color.r, color.g, color.b, color.a);
}

ImageData CreateSolidColorTexture(float red, float green, float blue, float alpha) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
    };
    return {1, 1, {byte(red), byte(green), byte(blue), byte(alpha)}};
}

}  // namespace AdminUIStyle
