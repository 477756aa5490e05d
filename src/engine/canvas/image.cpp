/*
 * Turns an image into triangles for the batch. Draw sends a sprite to DrawSprite and a plain
 * colour to DrawShape; for a partial radial fill both use the fan from Sector, while other shapes
 * use the grid from NineSlices. Mesh points are fractions counted from the bottom left, later
 * scaled to the rectangle. DrawBars adjusts the rectangle and then reuses Draw.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/canvas/internal/corner_cache.h"
#include "engine/render/sprite_batch.h"

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// Triangles over a rectangle, with points as fractions of it.
struct Mesh {
    std::vector<Vec2> points;
    std::vector<int> indices;
};

bool IsSector(const Image& image) {
    return image.fillAmount < 1 &&
           (image.fillMethod == FillMethod::Radial || image.fillMethod == FillMethod::RadialAnticlockwise);
}

/// A fan with a spoke at each eighth of a turn, so that every triangle ends on one straight side.
Mesh Sector(const Image& image) {
    constexpr float kSpokeDegrees = 45;
    // At a fill of 0.3 the sweep is 108 degrees: the spokes stand at 0, 45, 90 and 108, which
    // makes three triangles.
    const float sweep = image.fillAmount * 360;
    const float turn = image.fillMethod == FillMethod::Radial ? -1 : 1;
    Mesh mesh{{kWhole.Centre()}, {}};
    for (int spoke = 0; spoke <= static_cast<int>(std::ceil(sweep / kSpokeDegrees)); ++spoke) {
        const Vec2 ray = Rotated({0, 1}, turn * std::min(static_cast<float>(spoke) * kSpokeDegrees, sweep));
        // Dividing by twice the larger coordinate puts the spoke's end on the edge of the square:
        // at 45 degrees both become 0.5, and the point is a corner.
        mesh.points.push_back(kWhole.Centre() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        if (spoke > 0) mesh.indices.insert(mesh.indices.end(), {0, spoke, spoke + 1});
    }
    return mesh;
}

// Makes sixteen points in rows of four, from the bottom up. Those in the last column and the last
// row start no cell, which leaves nine cells. Point 0 spans its cell with 1, 5 and 4.
Mesh NineSlices(Vec2 margin) {
    const std::array cuts{kWhole.min, margin, 1.0f - margin, kWhole.max};
    Mesh mesh;
    for (int i = 0; i < 16; ++i) {
        mesh.points.emplace_back(cuts[i % 4].x, cuts[i / 4].y);
        if (i % 4 < 3 && i / 4 < 3)
            mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
    }
    return mesh;
}

/// The share of the rectangle that a horizontal or vertical fill leaves.
Vec2 FilledShare(const Image& image) {
    const float amount = Clamp01(image.fillAmount);
    return {image.fillMethod == FillMethod::Horizontal ? amount : 1,
            image.fillMethod == FillMethod::Vertical ? amount : 1};
}

Rect Fitted(const Rect& rect, Vec2 shape) {
    // For a 50 by 50 picture in 200 by 100 the room is 4 and 2; the smaller factor gives 100 by
    // 100, centred.
    const Vec2 room = rect.Size() / shape;
    return Rect::Around(rect.Centre(), shape * std::min(room.x, room.y));
}

void DrawSprite(const Image& image, SpriteBatch& batch, const DrawContext& context) {
    const Sprite& sprite = image.sprite;
    const Rect rect =
        image.preserveAspect && sprite.Exists() ? Fitted(context.rect, sprite.SvgSize()) : context.rect;
    const Color tint = image.color * context.tint;
    if (image.fillAmount >= 1) return batch.DrawInRect(sprite, rect, context.toScreen, tint);

    const auto region = batch.RegionFor(sprite, rect.Size(), context.toScreen);
    if (!region) return;
    if (!IsSector(image)) {
        // The texture is cut by the same share as the rectangle, so a half-filled picture is
        // uncovered, not squeezed.
        const Vec2 share = FilledShare(image);
        return batch.DrawRegion(*region, {rect.min, rect.min + rect.Size() * share}, context.toScreen, tint,
                                {{0, 0}, share});
    }
    const Mesh mesh = Sector(image);
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.points.size());
    for (const Vec2& point : mesh.points) {
        vertices.push_back({rect.min + rect.Size() * point, tint, {point.x, 1 - point.y}});
    }
    batch.DrawTriangles(*region, vertices, mesh.indices, context.toScreen);
}

void DrawShape(const Image& image, SpriteBatch& batch, const DrawContext& context) {
    // The fill shrinks the shape itself, so a half-filled bar with a corner radius still has both
    // ends rounded.
    const Vec2 size = context.rect.Size() * FilledShare(image);
    if (size.x <= 0 || size.y <= 0) return;
    // A radius of 50 on a shape of 100 by 40 is cut to 20, which makes a pill; the margins are
    // then 0.2 and 0.5, and the middle row of slices has no height.
    const float radius = std::min({std::max(image.cornerRadius, image.softness), size.x / 2, size.y / 2});
    const bool rounded = radius > 0;
    const Vec2 margin = rounded && !IsSector(image) ? radius / size : Vec2(0.5f);
    const Vec2 density = batch.PixelsPerUnit(context.toScreen);
    const AtlasRegion region = rounded ? CornerFor(batch.Atlas(), radius * std::max(density.x, density.y),
                                                   Clamp01(image.softness / radius))
                                       : batch.Atlas().White();

    const Color bottom =
        image.bottomColor ? *image.bottomColor * Colors::kWhite.WithAlpha(image.color.a) : image.color;
    const Mesh mesh = IsSector(image) ? Sector(image) : NineSlices(margin);
    std::vector<Vertex> vertices;
    for (const Vec2& point : mesh.points) {
        // One corner picture, mirrored, serves all four.
        const Vec2 uv = glm::min(point, 1.0f - point) / margin;
        // In the nine slices the coordinates are 0 on the outer edge and 1 at the margins, so the
        // middle slice takes the inner corner of the picture throughout.
        vertices.push_back(
            {context.rect.min + size * point, Mix(bottom, image.color, point.y) * context.tint, uv});
    }
    batch.DrawTriangles(region, vertices, mesh.indices, context.toScreen);
}

}  // namespace

void Image::DrawBars(SpriteBatch& batch, const DrawContext& context) {
    if (!fillsBars) {
        if (reachesIntoBars) Draw(batch, context);
        return;
    }
    DrawContext widened = context;
    widened.rect = batch.Widened(context.rect, context.toScreen);
    const Rect& rect = context.rect;
    const Rect wide = widened.rect;
    const bool shaded = !sprite && bottomColor && cornerRadius <= 0 && softness <= 0 && fillAmount >= 1;
    if (!shaded || (wide.min.y == rect.min.y && wide.max.y == rect.max.y)) return Draw(batch, widened);

    // Stretching the shade upward or downward would move its colours away from those in the picture: it
    // keeps its height, and beyond it goes on in the colour of its end.
    if (color.a <= 0) return;
    // With the image's rectangle from 0 to 100 in height and the widened one from -50 to 150, the
    // shade fills 0 to 100 and two flat strips fill the rest.
    widened.rect = {{wide.min.x, rect.min.y}, {wide.max.x, rect.max.y}};
    Draw(batch, widened);
    const Color bottom = *bottomColor * Colors::kWhite.WithAlpha(color.a) * context.tint;
    // The strips go past Draw and its test for a clear colour, which is why that was ruled out
    // above.
    if (wide.min.y < rect.min.y)
        batch.FillRect({wide.min, {wide.max.x, rect.min.y}}, context.toScreen, bottom);
    if (wide.max.y > rect.max.y)
        batch.FillRect({{wide.min.x, rect.max.y}, wide.max}, context.toScreen, color * context.tint);
}

void Image::Draw(SpriteBatch& batch, const DrawContext& context) {
    // The negated comparison also turns away a fill that is not a number.
    if (color.a <= 0 || !(fillAmount > 0)) return;
    if (sprite) {
        DrawSprite(*this, batch, context);
    } else {
        DrawShape(*this, batch, context);
    }
}
