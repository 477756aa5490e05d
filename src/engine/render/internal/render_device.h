#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

/// A corner of a triangle in the picture's pixels, from the upper left.
struct DeviceVertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// Whole pixels from the upper left; `max` is excluded.
struct PixelRect {
    Cell min;
    Cell max;

    bool operator==(const PixelRect&) const = default;
};

/// Where the picture lies in a window of another shape, in the window's pixels from its upper left.
struct Letterbox {
    Cell window{0, 0};
    PixelRect picture;
    /// What the picture leaves of the window: two bars, or none.
    std::vector<PixelRect> bars;
};

/// What turns textured triangles into pixels, with linear filtering and straight alpha.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// In pixels, without the bars around it.
    virtual Cell PictureSize() const = 0;
    /// Without bars, the picture is the whole window.
    virtual Letterbox Frame() const { return {.window = PictureSize(), .picture = {{0, 0}, PictureSize()}}; }
    virtual int LargestTextureSide() const = 0;

    /// Answers the number by which the texture is known until it is destroyed.
    virtual int CreateTexture(Cell size) = 0;
    virtual void Upload(int texture, Cell corner, const ImageData& image) = 0;
    virtual void DestroyTexture(int texture) = 0;

    /// Starts a black picture.
    virtual void BeginPicture() = 0;
    virtual void DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                               std::span<const int> indices, const PixelRect& clip) = 0;
    /// After the picture's triangles: those that follow, until the next picture, are in the window's pixels
    /// and show only in the bars beside the picture. Only for a frame with bars.
    virtual void BeginBars() {}
    /// Tells that what follows covers the whole picture, or with the bars the whole window, with opaque
    /// colour, so that the first triangles since the picture or the bars began may be left out.
    virtual void Conceal(int triangles) { (void)triangles; }
    virtual ImageData ReadPicture() = 0;
};
