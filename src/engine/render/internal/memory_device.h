#pragma once

#include <vector>

#include "engine/render/internal/render_device.h"

/// Draws into memory, for screenshots without a display. SDL's own software renderer does not filter
/// triangles, so its pictures would not show what a player sees.
class MemoryDevice final : public RenderDevice {
public:
    explicit MemoryDevice(Cell size) : size_(size) {}

    Cell PictureSize() const override { return size_; }
    int LargestTextureSide() const override { return 4096; }
    int CreateTexture(Cell size) override;
    void Upload(int texture, Cell corner, const ImageData& image) override;
    void DestroyTexture(int texture) override { textures_[texture] = {}; }
    void BeginPicture() override;
    void DrawTriangles(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                       const PixelRect& clip) override;
    ImageData ReadPicture() override { return picture_; }

private:
    Cell size_;
    ImageData picture_;
    std::vector<ImageData> textures_;
};
