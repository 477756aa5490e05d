#include "engine/render/internal/picture_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

static_assert(sizeof(DeviceVertex) == 20, "Vertices are compared byte for byte");

/// How many triangles of the picture before may be passed over to find the one drawn now. Past that, a
/// triangle counts as new, which costs pixels but is never wrong.
constexpr std::ptrdiff_t kLongestSkip = 4096;
/// Beyond this share of the picture, drawing everything at once is cheaper than drawing the parts.
constexpr float kMostChangedShare = 0.6f;

bool IsEmpty(const PixelRect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

PixelRect Intersection(const PixelRect& one, const PixelRect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

/// One more pixel on each side than the corners reach, against rounding.
PixelRect Reach(const DeviceVertex (&corners)[3], const PixelRect& clip) {
    Vec2 low = corners[0].position, high = corners[0].position;
    for (const DeviceVertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    // Far-off and broken corners still lie within the clip.
    if (!(glm::all(glm::greaterThan(high, Vec2(clip.min))) && glm::all(glm::lessThan(low, Vec2(clip.max)))))
        return {clip.min, clip.min};
    const Vec2 clipLow(clip.min), clipHigh(clip.max);
    const Cell first(glm::floor(glm::clamp(low, clipLow, clipHigh)) - 1.0f);
    const Cell last(glm::ceil(glm::clamp(high, clipLow, clipHigh)) + 1.0f);
    return Intersection({first, last}, clip);
}

std::uint64_t Hash(const PictureChanges::Triangle& triangle) {
    // What is compared, word by word; the corners are 15 words.
    std::uint32_t words[20];
    std::memcpy(words, &triangle.texture, 4);
    std::memcpy(words + 1, &triangle.clip, 16);
    std::memcpy(words + 5, triangle.corners, sizeof(triangle.corners));
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (const std::uint32_t word : words) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    return hash;
}

std::int64_t Area(const PixelRect& rect) {
    return IsEmpty(rect) ? 0 : std::int64_t(rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
}

PixelRect Union(const PixelRect& one, const PixelRect& other) {
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// Joins rectangles that overlap, or that lie so near each other that one draw is cheaper than two, until
/// none overlap. All of the picture when that is most of it.
std::vector<PixelRect> Joined(std::vector<PixelRect> rects, const PixelRect& whole) {
    constexpr std::int64_t kDrawWorthPixels = 32 * 32;
    const auto worthJoining = [](const PixelRect& one, const PixelRect& other) {
        return !IsEmpty(Intersection(one, other)) ||
               Area(Union(one, other)) <= Area(one) + Area(other) + kDrawWorthPixels;
    };
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (worthJoining(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    joinedAny = true;
                } else {
                    ++j;
                }
            }
        }
    }
    std::int64_t total = 0;
    for (const PixelRect& rect : rects) total += Area(rect);
    if (static_cast<float>(total) > kMostChangedShare * static_cast<float>(Area(whole))) return {whole};
    return rects;
}

}  // namespace

void PictureChanges::Begin(Cell pictureSize) {
    hasLast_ = !std::exchange(isLost_, false) && pictureSize == size_;
    size_ = pictureSize;
    std::swap(triangles_, lastTriangles_);
    std::swap(hashes_, lastHashes_);
    std::swap(uploads_, lastUploads_);
    triangles_.clear();
    hashes_.clear();
    uploads_.clear();
}

void PictureChanges::Add(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                         const PixelRect& clip) {
    const PixelRect within = Intersection(clip, {{0, 0}, size_});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle& triangle = triangles_.emplace_back();
        triangle.texture = texture;
        triangle.clip = clip;
        for (int corner = 0; corner < 3; ++corner) triangle.corners[corner] = vertices[indices[i + corner]];
        triangle.reach = Reach(triangle.corners, within);
        hashes_.push_back(Hash(triangle));
    }
}

void PictureChanges::Conceal(int count) {
    const auto hidden = std::min(static_cast<std::size_t>(std::max(count, 0)), triangles_.size());
    triangles_.erase(triangles_.begin(), triangles_.begin() + static_cast<std::ptrdiff_t>(hidden));
    hashes_.erase(hashes_.begin(), hashes_.begin() + static_cast<std::ptrdiff_t>(hidden));
}

void PictureChanges::NoteUpload(int texture, const Rect& part) {
    uploads_.push_back({texture, part});
}

bool PictureChanges::SamplesUpload(const Triangle& triangle) const {
    Rect sampled{triangle.corners[0].uv, triangle.corners[0].uv};
    for (const DeviceVertex& corner : triangle.corners) {
        sampled.min = glm::min(sampled.min, corner.uv);
        sampled.max = glm::max(sampled.max, corner.uv);
    }
    // Filtering reads a texel beyond the corners; the margin is wider than a texel of any texture.
    constexpr float kFilterMargin = 1.0f / 1024;
    sampled = {sampled.min - kFilterMargin, sampled.max + kFilterMargin};
    for (const auto* list : {&uploads_, &lastUploads_}) {
        for (const Upload& upload : *list) {
            if (upload.texture == triangle.texture && upload.part.Overlaps(sampled)) return true;
        }
    }
    return false;
}

bool PictureChanges::IsSame(const Triangle& now, const Triangle& before) const {
    return now.texture == before.texture && now.clip == before.clip &&
           std::memcmp(now.corners, before.corners, sizeof(now.corners)) == 0;
}

std::vector<PixelRect> PictureChanges::Changed() {
    const PixelRect whole{{0, 0}, size_};
    if (!hasLast_) return {whole};

    std::vector<PixelRect> changed;
    const auto mark = [&changed](const PixelRect& reach) {
        if (!IsEmpty(reach)) changed.push_back(reach);
    };

    // The triangles before by their hashes, and of equal hashes in order.
    places_.clear();
    for (std::size_t i = 0; i < lastHashes_.size(); ++i)
        places_.emplace_back(lastHashes_[i], std::ptrdiff_t(i));
    std::ranges::sort(places_);

    // Pairs the triangles in order; whatever has no partner is new or gone, and changes the pixels it
    // reaches.
    std::ptrdiff_t next = 0;
    const auto lastCount = std::ssize(lastTriangles_);
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        const Triangle& triangle = triangles_[i];
        std::ptrdiff_t partner = -1;
        for (auto place = std::ranges::lower_bound(places_, std::pair(hashes_[i], next));
             place != places_.end() && place->first == hashes_[i] && place->second - next <= kLongestSkip;
             ++place) {
            if (IsSame(triangle, lastTriangles_[place->second]) && !SamplesUpload(triangle)) {
                partner = place->second;
                break;
            }
        }
        if (partner < 0) {
            mark(triangle.reach);
            continue;
        }
        for (; next < partner; ++next) mark(lastTriangles_[next].reach);
        next = partner + 1;
    }
    for (; next < lastCount; ++next) mark(lastTriangles_[next].reach);
    return Joined(std::move(changed), whole);
}
