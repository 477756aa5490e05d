#pragma once

#include <utility>
#include <vector>

#include "engine/render/internal/render_device.h"

/// Draws into memory, for screenshots without a display. SDL's own software renderer does not filter
/// triangles, so its pictures would not show what a player sees.
class MemoryDevice final : public RenderDevice {
public:
    explicit MemoryDevice(Cell size) : size_(size), frame_{.window = size, .picture = {{0, 0}, size}} {}
    /// As a window of another shape would show the picture, with bars beside it.
    explicit MemoryDevice(Letterbox frame)
        : size_(frame.picture.max - frame.picture.min), frame_(std::move(frame)) {}

    Cell PictureSize() const override { return size_; }
    Letterbox Frame() const override { return frame_; }
    int LargestTextureSide() const override { return 4096; }
    int CreateTexture(Cell size) override;
    void Upload(int texture, Cell corner, const ImageData& image) override;
    void DestroyTexture(int texture) override { textures_[texture] = {}; }
    void BeginPicture() override;
    void DrawTriangles(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                       const PixelRect& clip) override;
    void BeginBars() override;
    ImageData ReadPicture() override { return picture_; }
    /// The bars with the picture between them.
    ImageData ReadWindow() const;

private:
    Cell size_;
    Letterbox frame_;
    ImageData window_;
    bool drawsBars_ = false;
    ImageData picture_;
    std::vector<ImageData> textures_;
};
