#include "engine/render/internal/memory_device.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

/// Corners snap to this fraction of a pixel, which makes the edge tests exact.
constexpr std::int64_t kSubpixels = 256;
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

/// A pixel centre exactly on an edge goes to only one of the two triangles that share it.
bool IsInside(Point from, Point to, std::int64_t area) {
    return area > 0 || (area == 0 && (to.y < from.y || (to.y == from.y && to.x > from.x)));
}

Vec4 Channels(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Vec4 Sample(const ImageData& texture, Vec2 uv) {
    const Vec2 size(texture.width, texture.height);
    const Vec2 at = glm::clamp(uv * size - 0.5f, Vec2(0), size - 1.0f);
    const Cell low(at);
    const Cell high = glm::min(low + 1, Cell(size) - 1);
    const Vec2 part = at - Vec2(low);
    const auto row = [&](int y) {
        return glm::mix(Channels(texture.At(low.x, y)), Channels(texture.At(high.x, y)), part.x);
    };
    return glm::mix(row(low.y), row(high.y), part.y);
}

void Blend(Pixel& target, Vec4 source) {
    const Vec4 mixed = glm::mix(Channels(target), source, source.a / 255) + 0.5f;
    target = {static_cast<std::uint8_t>(mixed.r), static_cast<std::uint8_t>(mixed.g),
              static_cast<std::uint8_t>(mixed.b), 255};
}

bool IsInRange(const DeviceVertex& vertex) {
    return std::abs(vertex.position.x) < kFarthestPixel && std::abs(vertex.position.y) < kFarthestPixel;
}

void Fill(ImageData& picture, const ImageData& texture, Triangle corners, const PixelRect& clip) {
    if (!std::ranges::all_of(corners, IsInRange)) return;
    auto& [first, second, third] = corners;
    if (Area(Snapped(first), Snapped(second), Snapped(third)) < 0) std::swap(second, third);
    const Point a = Snapped(first), b = Snapped(second), c = Snapped(third);
    const auto whole = static_cast<float>(Area(a, b, c));
    if (whole == 0) return;

    const Cell min = glm::max(Cell(glm::min(a, glm::min(b, c)) / kSubpixels), clip.min);
    const Cell max = glm::min(Cell(glm::max(a, glm::max(b, c)) / kSubpixels) + 1, clip.max);
    const Vec4 tintA = Channels(first.color) / 255.0f, tintB = Channels(second.color) / 255.0f,
               tintC = Channels(third.color) / 255.0f;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Point centre = Point(x, y) * kSubpixels + kSubpixels / 2;
            const std::int64_t nearA = Area(b, c, centre), nearB = Area(c, a, centre),
                               nearC = Area(a, b, centre);
            if (!IsInside(b, c, nearA) || !IsInside(c, a, nearB) || !IsInside(a, b, nearC)) continue;
            const Vec3 share = Vec3(nearA, nearB, nearC) / whole;
            const Vec2 uv = first.uv * share.x + second.uv * share.y + third.uv * share.z;
            Blend(picture.At(x, y),
                  Sample(texture, uv) * (tintA * share.x + tintB * share.y + tintC * share.z));
        }
    }
}

}  // namespace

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
}

void MemoryDevice::DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                                 std::span<const int> indices, const PixelRect& clip) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        Fill(picture_, textures_[texture], corners, clip);
    }
}
