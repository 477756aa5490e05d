/*
 * Rasterises textured triangles on the CPU into plain image buffers. Corners are snapped to a
 * fixed-point grid, the three edges cut a span of pixels out of each row, and the span is shaded
 * at its two ends and blended in between. BeginPicture comes first, as it makes the buffer that
 * triangles go to; BeginBars sends later ones to a second buffer of the window's size, over which
 * ReadWindow lays the picture.
 */
#include "engine/render/internal/memory_device.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

/// Corners snap to this fraction of a pixel, which makes the edge tests exact.
constexpr std::int64_t kSubpixels = 256;
// Keeps Area within 64 bits: 2e6 pixels are 5.12e8 subpixels, so corners differ by at most about
// 1.02e9 and the two products together stay near 2.1e18, below the limit of about 9.2e18.
constexpr float kFarthestPixel = 2e6f;

using Point = glm::vec<2, std::int64_t>;
using Triangle = std::array<DeviceVertex, 3>;

Point Snapped(const DeviceVertex& vertex) {
    return Point(glm::round(vertex.position * static_cast<float>(kSubpixels)));
}

/// Twice the signed area of the triangle.
std::int64_t Area(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Rounds down where plain division rounds towards zero: -700 / 256 gives -2 with remainder -188,
// so the answer is -3. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// The pixels of one row; `end` is excluded.
struct Span {
    std::int64_t begin;
    std::int64_t end;
};

/// Cuts off what lies outside an edge. A pixel centre on the edge goes to only one of its two triangles.
void ClipToEdge(Span& span, Point from, Point to, int y) {
    // Relies on a positive area: an edge going up then has the inside to its right, and a level
    // one going right has it below. The neighbour walks a shared edge the other way, so just one
    // of the two owns it.
    const bool ownsEdge = to.y < from.y || (to.y == from.y && to.x > from.x);
    // The edge function at the centre of column 0, negative outside. Taking 1 off makes an exact
    // zero count as outside.
    const std::int64_t atColumnZero =
        Area(from, to, Point(0, y) * kSubpixels + kSubpixels / 2) - (ownsEdge ? 0 : 1);
    const std::int64_t perColumn = (from.y - to.y) * kSubpixels;
    // Solves for the column where the sign changes: -700 rising by 256 begins the span at column
    // 3, where the value is 68; 700 falling by 256 ends it at 3, as column 2 still has 188.
    if (perColumn > 0) span.begin = std::max(span.begin, -FloorDivide(atColumnZero, perColumn));
    if (perColumn < 0) span.end = std::min(span.end, FloorDivide(atColumnZero, -perColumn) + 1);
    if (perColumn == 0 && atColumnZero < 0) span.end = span.begin;
}

/// What varies across a triangle: the place in the texture, in texels, and the tint.
struct Shading {
    Vec2 texel;
    Vec4 tint;
};

// Weights each corner by the area of the part triangle opposite it. The result changes evenly
// along a row, so the two ends of a span are enough.
Shading ShadingAt(const Triangle& corners, const ImageData& texture, Point pixel) {
    const Point a = Snapped(corners[0]), b = Snapped(corners[1]), c = Snapped(corners[2]);
    const Point centre = pixel * kSubpixels + kSubpixels / 2;
    const Vec3 shares =
        Vec3(Area(b, c, centre), Area(c, a, centre), Area(a, b, centre)) / Vec3(Area(a, b, c));
    // Texel centres lie at halves: uv 0.5 across 4 texels becomes 1.5, midway between texels 1 and
    // 2.
    Shading shading{Vec2(-0.5f), Vec4(0)};
    for (int i = 0; i < 3; ++i) {
        const Pixel color = corners[i].color;
        shading.texel += corners[i].uv * Vec2(texture.width, texture.height) * shares[i];
        shading.tint += Vec4(color.r, color.g, color.b, color.a) * (shares[i] / 255);
    }
    return shading;
}

/// In plain floats, which keeps a screenshot quick in an unoptimised build. The atlas's margins keep all
/// four texels inside the texture.
void FillSpan(Pixel* target, int count, const ImageData& texture, const Shading& first, const Shading& last) {
    const Pixel* texels = texture.pixels.data();
    const Vec2 travel = last.texel - first.texel;
    const Vec4 fade = last.tint - first.tint;
    for (int i = 0; i < count; ++i, ++target) {
        // A single pixel takes the first shading, as count - 1 would be a zero divisor.
        const float part = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        const float u = first.texel.x + travel.x * part, v = first.texel.y + travel.y * part;
        const int column = static_cast<int>(u), row = static_cast<int>(v);
        const Pixel* upper = texels + row * texture.width + column;
        const Pixel* lower = upper + texture.width;
        if ((upper[0].a | upper[1].a | lower[0].a | lower[1].a) == 0) continue;

        const float right = u - static_cast<float>(column), down = v - static_cast<float>(row);
        const auto sample = [&](std::uint8_t Pixel::* channel) {
            return (upper[0].*channel * (1 - right) + upper[1].*channel * right) * (1 - down) +
                   (lower[0].*channel * (1 - right) + lower[1].*channel * right) * down;
        };
        // From 0 to 1. The target's own alpha is not written, so an opaque picture stays opaque.
        const float alpha = sample(&Pixel::a) * (first.tint.a + fade.a * part) / 255;
        const auto blend = [&](std::uint8_t Pixel::* channel, float tint) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every pixel
            target->*channel = static_cast<std::uint8_t>(target->*channel * (1 - alpha) +
                                                         sample(channel) * tint * alpha + 0.5f);
        };
        blend(&Pixel::r, first.tint.r + fade.r * part);
        blend(&Pixel::g, first.tint.g + fade.g * part);
        blend(&Pixel::b, first.tint.b + fade.b * part);
    }
}

// A NaN coordinate fails its comparison too, so such a triangle is dropped before its corners
// become integers.
bool IsInRange(const DeviceVertex& vertex) {
    return std::abs(vertex.position.x) < kFarthestPixel && std::abs(vertex.position.y) < kFarthestPixel;
}

void Fill(ImageData& picture, const ImageData& texture, Triangle corners, const PixelRect& clip) {
    if (!std::ranges::all_of(corners, IsInRange)) return;
    const std::int64_t area = Area(Snapped(corners[0]), Snapped(corners[1]), Snapped(corners[2]));
    if (area == 0) return;
    // Both windings are drawn; the swap gives ClipToEdge the positive area it needs.
    if (area < 0) std::swap(corners[1], corners[2]);

    const Point a = Snapped(corners[0]), b = Snapped(corners[1]), c = Snapped(corners[2]);
    // A generous range: corners from 2.75 to 5.25 give rows 2 to 5, of which 2 and 5 get empty
    // spans because their centres lie outside.
    const int top = std::max(static_cast<int>(std::min({a.y, b.y, c.y}) / kSubpixels), clip.min.y);
    const int bottom = std::min(static_cast<int>(std::max({a.y, b.y, c.y}) / kSubpixels) + 1, clip.max.y);
    for (int y = top; y < bottom; ++y) {
        Span span{clip.min.x, clip.max.x};
        ClipToEdge(span, a, b, y);
        ClipToEdge(span, b, c, y);
        ClipToEdge(span, c, a, y);
        if (span.begin >= span.end) continue;
        FillSpan(&picture.At(static_cast<int>(span.begin), y), static_cast<int>(span.end - span.begin),
                 texture, ShadingAt(corners, texture, {span.begin, y}),
                 ShadingAt(corners, texture, {span.end - 1, y}));
    }
}

}  // namespace

// The number is an index, so slots must never be erased or reordered.
int MemoryDevice::CreateTexture(Cell size) {
    textures_.emplace_back(size.x, size.y);
    return static_cast<int>(textures_.size()) - 1;
}

void MemoryDevice::Upload(int texture, Cell corner, const ImageData& image) {
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.At(0, y), image.width, &textures_[texture].At(corner.x, corner.y + y));
    }
}

void MemoryDevice::BeginPicture() {
    picture_ = ImageData(size_.x, size_.y, {0, 0, 0, 255});
    drawsBars_ = false;
}

void MemoryDevice::BeginBars() {
    window_ = ImageData(frame_.window.x, frame_.window.y, {0, 0, 0, 255});
    drawsBars_ = true;
}

ImageData MemoryDevice::ReadWindow() const {
    ImageData window =
        window_.IsEmpty() ? ImageData(frame_.window.x, frame_.window.y, {0, 0, 0, 255}) : window_;
    for (int y = 0; y < picture_.height; ++y) {
        std::copy_n(&picture_.At(0, y), picture_.width,
                    &window.At(frame_.picture.min.x, frame_.picture.min.y + y));
    }
    return window;
}

void MemoryDevice::DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                                 std::span<const int> indices, const PixelRect& clip) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        if (!drawsBars_) {
            Fill(picture_, textures_[texture], corners, clip);
            continue;
        }
        for (const PixelRect& bar : frame_.bars) {
            const PixelRect within{glm::max(clip.min, bar.min), glm::min(clip.max, bar.max)};
            if (within.min.x < within.max.x && within.min.y < within.max.y)
                Fill(window_, textures_[texture], corners, within);
        }
    }
}
