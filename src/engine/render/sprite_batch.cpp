/*
 * Turns sprites and plain fills into triangles in pixel coordinates and hands them to the device
 * in batches that share a texture and a clip rectangle. Sprites get their atlas region from
 * `RegionFor`, whole or cut in nine, and pass, like fills, through `DrawQuad` to `DrawTriangles`.
 * `Begin` sets up the mappings and the clip stack that drawing reads, so it must come first; `End`
 * sends what is left, and `BeginBars` may then start a second pass with mappings of its own.
 * Opaque fills that together cover the picture let `NoteCover` drop the triangles beneath them.
 */
#include "engine/render/sprite_batch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/internal/artwork.h"
#include "engine/render/screen.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// A sprite stretched far along one axis gets no finer than this many times what the other axis needs.
constexpr float kMaxOversampling = 4;

// Rounds to the nearest step: 0.5 becomes 128. `NoteCover` tests opacity on this result, so an
// alpha just below 1 that rounds to 255 counts as opaque.
Pixel ToPixel(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and run for every vertex
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

/// The share of the margins that is left when the rectangle is too small for them.
float FittingShare(float margins, float room) {
    // Margins of 30 in a room of 20 keep two thirds; a room of negative size leaves them nothing.
    return margins > room ? std::max(room, 0.0f) / margins : 1;
}

}  // namespace

void SpriteBatch::SetView(const Affine& viewToScreen) {
    viewToScreen_ = viewToScreen;
    // Gathered vertices are already in pixels, so a change of view needs no flush.
    viewToPixels_ = screenToPixels_ * viewToScreen;
}

Rect SpriteBatch::Widened(const Rect& rect, const Affine& transform) const {
    const Affine toScreen = viewToScreen_ * transform;
    const Vec2 one = toScreen.Point(rect.min), other = toScreen.Point(rect.max);
    const Rect widened = Screen::Widened({glm::min(one, other), glm::max(one, other)}, area_);
    // The way back needs an inverse, so neither the view nor `transform` may squash an axis to
    // zero.
    const Affine back = toScreen.Inverse();
    const Vec2 low = back.Point(widened.min), high = back.Point(widened.max);
    // Taking in the original rectangle keeps rounding on the way there and back from shrinking it.
    return {glm::min(rect.min, glm::min(low, high)), glm::max(rect.max, glm::max(low, high))};
}

Vec2 SpriteBatch::PixelsPerUnit(const Affine& transform) const {
    // Lengths of the mapped axes, so rotation and mirroring do not change the result.
    return {glm::length(viewToPixels_.Vector(transform.xAxis)),
            glm::length(viewToPixels_.Vector(transform.yAxis))};
}

void SpriteBatch::Draw(const Sprite& sprite, const Affine& transform, Color tint) {
    DrawInRect(sprite, sprite.Bounds(), transform, tint, 1 / Sprite::kSvgUnitsPerWorldUnit);
}

void SpriteBatch::DrawInRect(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint,
                             float borderScale) {
    if (tint.a <= 0) return;
    // A missing drawing with borders takes the other branch, where `RegionFor` gets it reported.
    if (sprite.GetBorders() != Borders{} && sprite.Exists()) {
        DrawSliced(sprite, rect, transform, tint, borderScale);
    } else if (const auto region = RegionFor(sprite, rect.Size(), transform)) {
        DrawRegion(*region, rect, transform, tint);
    }
}

void SpriteBatch::DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint,
                             float borderScale) {
    const Borders& borders = sprite.GetBorders();
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // With borders of 32 all round, a `borderScale` of 1 and a rectangle of 48 by 100, the margins
    // need 64 by 64. The shares are 0.75 and 1, so both axes use 0.75: corners of 24 by 24, and a
    // middle column without width, which `DrawQuad` skips.
    const Vec2 margins = (low + high) * borderScale;
    // Both axes shrink alike, so that round corners stay round.
    const float scale = borderScale * std::min(FittingShare(margins.x, rect.Size().x),
                                               FittingShare(margins.y, rect.Size().y));

    const Vec2 svgSize = sprite.SvgSize();
    // The raster is as fine as the corners need at their scale, however far the rectangle
    // stretches the middle.
    const auto region = RegionFor(sprite, svgSize * scale, transform);
    if (!region) return;
    const std::array cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The same four lines as `cuts`, but as shares of the drawing, so that each slice shows its
    // own part.
    const std::array parts{kWhole.min, low / svgSize, 1.0f - high / svgSize, kWhole.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawRegion(*region, slice(cuts), transform, tint, slice(parts));
        }
    }
}

void SpriteBatch::FillRect(const Rect& rect, const Affine& transform, Color color) {
    FillGradient(rect, transform, color, color);
}

void SpriteBatch::FillGradient(const Rect& rect, const Affine& transform, Color bottom, Color top) {
    DrawQuad(atlas_.White(), rect, transform, bottom, top, kWhole);
}

std::optional<AtlasRegion> SpriteBatch::RegionFor(const Sprite& sprite, Vec2 size, const Affine& transform) {
    if (!sprite) return std::nullopt;
    // Asking for a missing drawing gets it reported.
    if (!sprite.Exists()) return isRasterizingAhead_ ? std::nullopt : sprite.artwork_->Raster(atlas_, 1);
    // Pixels per SVG unit on each axis. The absolute value lets a mirrored size through.
    const Vec2 density = glm::abs(size) * PixelsPerUnit(transform) / sprite.SvgSize();
    // Written as a negated test so that a NaN is turned away along with zero.
    if (!(density.x > 0 && density.y > 0)) return std::nullopt;
    const auto [coarse, fine] = std::minmax(density.x, density.y);
    // Densities of 1 and 10 give 4, the coarse axis times the limit; 1 and 3 give 3.
    const float pixelsPerUnit = std::min(fine, coarse * kMaxOversampling);
    if (isRasterizingAhead_) {
        sprite.artwork_->RasterizeAhead(atlas_, pixelsPerUnit);
        return std::nullopt;
    }
    return sprite.artwork_->Raster(atlas_, pixelsPerUnit);
}

void SpriteBatch::DrawRegion(const AtlasRegion& region, const Rect& rect, const Affine& transform, Color tint,
                             const Rect& part) {
    DrawQuad(region, rect, transform, tint, tint, part);
}

void SpriteBatch::DrawQuad(const AtlasRegion& region, const Rect& rect, const Affine& transform, Color bottom,
                           Color top, const Rect& part) {
    if ((bottom.a <= 0 && top.a <= 0) || rect.min.x == rect.max.x || rect.min.y == rect.max.y) return;
    // Counterclockwise from the lower left, as `kQuadIndices` expects. `part` counts upwards and
    // texture coordinates downwards, hence the `1 -`.
    const std::array<Vertex, 4> corners{{
        {rect.min, bottom, {part.min.x, 1 - part.min.y}},
        {{rect.max.x, rect.min.y}, bottom, {part.max.x, 1 - part.min.y}},
        {rect.max, top, {part.max.x, 1 - part.max.y}},
        {{rect.min.x, rect.max.y}, top, {part.min.x, 1 - part.max.y}},
    }};
    // The count includes submitted triangles, so a flush during the call does not disturb it. It
    // stays the same when `DrawTriangles` turns the quad away, and such a quad must not count as
    // cover.
    const int before = TrianglesSoFar();
    DrawTriangles(region, corners, kQuadIndices, transform);
    if (TrianglesSoFar() == before + 2) NoteCover(region, rect, transform, bottom, top, before);
}

void SpriteBatch::DrawTriangles(const AtlasRegion& region, std::span<const Vertex> vertices,
                                std::span<const int> indices, const Affine& transform) {
    const PixelRect& clip = clips_.back();
    // `Holds` also marks the region's shelf as used in this frame. The atlas relies on that to
    // flush these triangles before it gives their pixels to another picture.
    if (isRasterizingAhead_ || clip.min.x >= clip.max.x || clip.min.y >= clip.max.y || !atlas_.Holds(region))
        return;
    // The flush sends the old triangles with the old texture and clip, so it has to come before
    // both are replaced.
    if (region.texture != texture_ || clip != clip_) Flush();
    texture_ = region.texture;
    clip_ = clip;

    // Read after the flush, which empties the vertices; indices count from the start of the
    // current batch.
    const int first = static_cast<int>(vertices_.size());
    for (const int index : indices) indices_.push_back(first + index);
    for (const Vertex& vertex : vertices) {
        // One mapping after the other: a corner that two tiles share then lands on exactly one spot.
        const Vec2 position = viewToPixels_.Point(transform.Point(vertex.position));
        // SDL refuses a whole draw call for one coordinate outside the texture.
        const Vec2 uv = glm::mix(region.uvMin, region.uvMax, glm::clamp(vertex.uv, 0.0f, 1.0f));
        vertices_.push_back({position, ToPixel(vertex.color), uv});
    }
}

void SpriteBatch::NoteCover(const AtlasRegion& region, const Rect& rect, const Affine& transform,
                            Color bottom, Color top, int firstTriangle) {
    const AtlasRegion& white = atlas_.White();
    const auto isUpright = [](const Affine& mapping) { return mapping.xAxis.y == 0 && mapping.yAxis.x == 0; };
    const bool isPlainAndOpaque = region.texture == white.texture && region.uvMin == white.uvMin &&
                                  region.uvMax == white.uvMax && ToPixel(bottom).a == 255 &&
                                  ToPixel(top).a == 255;
    // A rotated quad or a narrower clip could leave pixels open, so these do not count.
    if (!isPlainAndOpaque || !isUpright(transform) || !isUpright(viewToPixels_) ||
        clips_.back() != clips_.front())
        return;
    // The corners as the triangles will have them, so that strips that share an edge share it exactly.
    const Vec2 one = viewToPixels_.Point(transform.Point(rect.min));
    const Vec2 other = viewToPixels_.Point(transform.Point(rect.max));
    const Vec2 size = clips_.front().max;
    if (!(std::min(one.x, other.x) <= 0 && std::max(one.x, other.x) >= size.x)) return;

    // Counted from the first strip, so what is drawn between two strips is kept even where a later
    // one hides it.
    if (cover_.empty()) coverStart_ = firstTriangle;
    cover_.push_back({std::min(one.y, other.y), std::max(one.y, other.y)});
    std::ranges::sort(cover_, {}, &Strip::top);
    float covered = 0;
    // Walks down the sorted strips and stops at the first gap. In a picture 1280 high, 0 to 300
    // and 300 to 1280 cover it; 0 to 300 and 301 to 1280 do not.
    for (const Strip& strip : cover_) {
        if (strip.top > covered) return;
        covered = std::max(covered, strip.bottom);
    }
    if (covered < size.y) return;

    // Every pixel centre lies inside a strip, or on an edge that two of them share and one of them fills.
    const int hidden = coverStart_;
    // The hidden triangles are the oldest: first those the device has, then those at the front of
    // `indices_`. With 10 hidden and 6 submitted, the device conceals 6 and 4 triangles, 12
    // indices, are erased here. The vertices stay, since the remaining indices count on their
    // positions.
    const int handedOver = std::min(hidden, submitted_);
    device_.Conceal(handedOver);
    submitted_ -= handedOver;
    indices_.erase(indices_.begin(), indices_.begin() + 3 * (hidden - handedOver));
    // The triangles are now numbered afresh, so the old `coverStart_` would be wrong for another
    // round.
    cover_.clear();
}

void SpriteBatch::PushClip(const Rect& screenRect) {
    const auto toPixel = [this](Vec2 point) {
        return Cell(glm::round(screenToPixels_.Point(glm::clamp(point, area_.min, area_.max))));
    };
    const PixelRect outer = clips_.back();
    // Pixel rows run downwards, so the upper left corner comes from `min.x` and `max.y`. Clips
    // that do not meet leave a minimum beyond the maximum, and `DrawTriangles` then draws nothing;
    // the entry is pushed all the same, to match its `PopClip`.
    clips_.push_back({glm::max(toPixel({screenRect.min.x, screenRect.max.y}), outer.min),
                      glm::min(toPixel({screenRect.max.x, screenRect.min.y}), outer.max)});
}

void SpriteBatch::PopClip() {
    // The bottom entry is the whole target and must stay: drawing reads the last entry and
    // `NoteCover` the first.
    if (clips_.size() > 1) clips_.pop_back();
}

void SpriteBatch::Begin() {
    // This may destroy textures without a flush, so the previous frame must have ended before.
    atlas_.BeginFrame();
    device_.BeginPicture();
    const Vec2 size = device_.PictureSize();
    // Flips the y axis: for a picture of 1080 by 1920 the scale is 1.5, screen point (0, 0) lands
    // on pixel (0, 1920) and (720, 1280) on (1080, 0).
    screenToPixels_ = Affine::From({0, size.y}, 0, Vec2{size.x, -size.y} / Screen::kSize);
    viewToScreen_ = {};
    viewToPixels_ = screenToPixels_;
    area_ = Screen::kRect;
    drawsBars_ = false;
    clips_ = {{{0, 0}, size}};
    drawCalls_ = 0;
    submitted_ = 0;
    cover_.clear();
}

bool SpriteBatch::BeginBars() {
    // Sends what is pending while the picture is still the target and its mapping still holds.
    Flush();
    const Letterbox frame = device_.Frame();
    if (frame.bars.empty()) return false;
    device_.BeginBars();
    const Vec2 corner(frame.picture.min), size(frame.picture.max - frame.picture.min);
    screenToPixels_ = Affine::From({corner.x, corner.y + size.y}, 0, Vec2{size.x, -size.y} / Screen::kSize);
    viewToScreen_ = {};
    viewToPixels_ = screenToPixels_;
    const Affine pixelsToScreen = screenToPixels_.Inverse();
    const Vec2 one = pixelsToScreen.Point({0, 0}), other = pixelsToScreen.Point(Vec2(frame.window));
    // A picture of 720 by 1280 centred in a window 1000 wide gives an area from x = -140 to 860.
    area_ = {glm::min(one, other), glm::max(one, other)};
    drawsBars_ = true;
    clips_ = {{{0, 0}, frame.window}};
    // Triangles and cover are counted anew for this pass, while `drawCalls_` runs on.
    submitted_ = 0;
    cover_.clear();
    return true;
}

void SpriteBatch::End() {
    Flush();
}

void SpriteBatch::Flush() {
    if (!indices_.empty()) {
        device_.DrawTriangles(texture_, vertices_, indices_, clip_);
        // Moves the count over before the indices are cleared, so that `TrianglesSoFar` stays the
        // same across a flush.
        submitted_ += static_cast<int>(indices_.size() / 3);
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}
