#include "engine/canvas/internal/corner_cache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

/// Larger corners come in a few sizes only, so that a growing window does not make one for every frame.
constexpr float kLargestExactRadius = 32;
constexpr float kLargestRadius = 512;
constexpr float kSizesPerDoubling = 4;

int SteppedRadius(float radius) {
    if (radius > kLargestExactRadius) {
        radius = std::exp2(std::ceil(std::log2(radius) * kSizesPerDoubling) / kSizesPerDoubling);
    }
    return static_cast<int>(std::clamp(std::round(radius), 1.0f, kLargestRadius));
}

ImageData QuarterDisc(int radius, int softness) {
    ImageData image(radius, radius, {255, 255, 255, 0});
    const auto reach = static_cast<float>(radius);
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const float depth = reach - glm::distance(Vec2(x, y) + 0.5f, Vec2(reach));
            const float coverage = softness > 1 ? glm::smoothstep(0.0f, static_cast<float>(softness), depth)
                                                : Clamp01(depth + 0.5f);
            image.At(x, y).a = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    // The last pixel is stretched over the whole inside of a shape.
    image.At(radius - 1, radius - 1).a = 255;
    return image;
}

}  // namespace

AtlasRegion CornerFor(TextureAtlas& atlas, float pixelRadius, float softShare) {
    static std::map<std::pair<int, int>, AtlasRegion> cache;
    const int radius = SteppedRadius(pixelRadius);
    const int softness = static_cast<int>(softShare * static_cast<float>(radius));
    AtlasRegion& region = cache[{radius, softness}];
    if (!atlas.Holds(region)) region = atlas.Add(QuarterDisc(radius, softness));
    return region;
}
