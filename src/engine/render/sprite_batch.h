#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"

/// A corner of a triangle.
struct Vertex {
    Vec2 position;
    Color color;
    /// Within the region drawn: (0, 0) is its upper left corner and (1, 1) its lower right.
    Vec2 uv{0, 0};
};

/// Gathers all that a frame draws, back to front, into few draw calls. Each `transform` leads from the
/// shape's own units to those of the view.
class SpriteBatch {
public:
    explicit SpriteBatch(RenderDevice& device) : device_(device), atlas_(device, [this] { Flush(); }) {}
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    TextureAtlas& Atlas() { return atlas_; }
    /// From the units drawn in to screen units; a frame starts with the two the same.
    void SetView(const Affine& viewToScreen);
    /// How many real pixels one unit of a shape covers, along each of its axes.
    Vec2 PixelsPerUnit(const Affine& transform = {}) const;

    /// At its size in world units, with its pivot on the origin.
    void Draw(const Sprite& sprite, const Affine& transform, Color tint = {});
    /// Stretched over the rectangle. Borders keep `borderScale` units for each SVG unit where they fit.
    void DrawInRect(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint = {},
                    float borderScale = 1);
    void FillRect(const Rect& rect, const Affine& transform, Color color);
    void FillGradient(const Rect& rect, const Affine& transform, Color bottom, Color top);

    /// The sprite's pixels, fine enough to be drawn at that size; nothing when there is nothing to see.
    std::optional<AtlasRegion> RegionFor(const Sprite& sprite, Vec2 size, const Affine& transform);
    /// `part` is the share of the region shown, from (0, 0) at its lower left to (1, 1).
    void DrawRegion(const AtlasRegion& region, const Rect& rect, const Affine& transform, Color tint = {},
                    const Rect& part = {{0, 0}, {1, 1}});
    /// Three indices to a triangle. Use `Atlas().White()` for plain colours.
    void DrawTriangles(const AtlasRegion& region, std::span<const Vertex> vertices,
                       std::span<const int> indices, const Affine& transform = {});

    /// Until the matching `PopClip`, draws only inside this rectangle of the screen and the earlier ones.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// For the display.
    void Begin();
    void End();
    /// For the display, after `End`: what is drawn until the next `End` goes into the bars beside the
    /// picture, in screen units that go on beyond the screen's edges. False, and no bars begun, when the
    /// window has the picture's shape.
    bool BeginBars();
    /// Whether what is drawn now goes into the bars.
    bool DrawsBars() const { return drawsBars_; }
    /// In screen units: the screen, or while the bars are drawn the whole window.
    const Rect& Area() const { return area_; }
    /// The rectangle, in the units of `transform` under the view, with each side that lies on or beyond
    /// the screen's edge moved out as far as the window reaches beyond the screen there. For upright
    /// mappings.
    Rect Widened(const Rect& rect, const Affine& transform = {}) const;
    /// Since `Begin`.
    int DrawCalls() const { return drawCalls_; }
    /// While on, nothing is drawn, and the drawings that would be are rasterised ahead on the worker thread.
    void SetRasterizingAhead(bool on) { isRasterizingAhead_ = on; }

private:
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint,
                    float borderScale);
    void DrawQuad(const AtlasRegion& region, const Rect& rect, const Affine& transform, Color bottom,
                  Color top, const Rect& part);
    void Flush();
    /// Notes a quad just drawn from that triangle on. Once opaque plain quads cover the picture, leaves out
    /// what was drawn before the first of them.
    void NoteCover(const AtlasRegion& region, const Rect& rect, const Affine& transform, Color bottom,
                   Color top, int firstTriangle);
    int TrianglesSoFar() const { return submitted_ + static_cast<int>(indices_.size() / 3); }

    RenderDevice& device_;
    TextureAtlas atlas_;
    Affine screenToPixels_;
    Affine viewToScreen_;
    Affine viewToPixels_;
    Rect area_ = Screen::kRect;
    bool drawsBars_ = false;
    std::vector<PixelRect> clips_;

    /// What has been gathered for the next draw call.
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
    int texture_ = 0;
    PixelRect clip_{};
    bool isRasterizingAhead_ = false;

    int drawCalls_ = 0;
    /// Triangles handed to the device since `Begin`.
    int submitted_ = 0;
    /// Rows of the picture, in pixels, that opaque quads as wide as the picture have covered since the
    /// triangle `coverStart_`.
    struct Strip {
        float top;
        float bottom;
    };
    std::vector<Strip> cover_;
    int coverStart_ = 0;
};
