#pragma once

#include <span>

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

/// What turns textured triangles into pixels, with linear filtering and straight alpha.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// In pixels, without the bars around it.
    virtual Cell PictureSize() const = 0;
    virtual int LargestTextureSide() const = 0;

    /// Answers the number by which the texture is known until it is destroyed.
    virtual int CreateTexture(Cell size) = 0;
    virtual void Upload(int texture, Cell corner, const ImageData& image) = 0;
    virtual void DestroyTexture(int texture) = 0;

    /// Starts a black picture.
    virtual void BeginPicture() = 0;
    virtual void DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                               std::span<const int> indices, const PixelRect& clip) = 0;
    /// Tells that what follows covers the whole picture with opaque colour, so that the first triangles of
    /// the picture may be left out.
    virtual void Conceal(int triangles) { (void)triangles; }
    virtual ImageData ReadPicture() = 0;
};
