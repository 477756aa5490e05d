#pragma once

#include <string>
#include <vector>

#include "engine/render/internal/picture_changes.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/internal/sdl_handles.h"

/// The desktop window, with the picture letterboxed in it. With software OpenGL, whose window keeps its
/// picture after showing it, each picture draws anew only the pixels that differ from the one before.
class WindowDevice final : public RenderDevice {
public:
    /// Throws an error whose one line says what to do when no window can be opened.
    explicit WindowDevice(const std::string& title);

    SDL_Window* Window() const { return window_.get(); }
    /// Follows the window's present size.
    void FitPicture();
    /// From the window's coordinates to the screen's.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 WindowSize() const;
    void Present();
    /// After the window or the renderer lost what it showed: the next picture is drawn whole.
    void DrawAllAgain() { changes_.Forget(); }
    bool WaitsForVsync() const;

    Cell PictureSize() const override { return {picture_.w, picture_.h}; }
    int LargestTextureSide() const override { return largestTextureSide_; }
    int CreateTexture(Cell size) override;
    void Upload(int texture, Cell corner, const ImageData& image) override;
    void DestroyTexture(int texture) override { textures_[texture] = {}; }
    void BeginPicture() override;
    void DrawTriangles(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                       const PixelRect& clip) override;
    void Conceal(int triangles) override;
    ImageData ReadPicture() override;

private:
    /// Keeps SDL's video running for longer than the members after it.
    struct Video {
        Video();
        ~Video();
    };

    /// Draws the triangles within the area; without one, within their clips only.
    void DrawNow(std::span<const PictureChanges::Triangle> triangles, const PixelRect* area);
    /// Draws the frame's triangles so far, and from now on each as it comes.
    void StartDrawingNow();
    /// Draws anew what has changed since the picture before.
    void Compose();

    Video video_;
    SdlWindow window_;
    SdlRenderer renderer_;
    std::vector<SdlTexture> textures_;
    std::vector<Cell> textureSizes_;
    int largestTextureSide_ = 4096;
    bool isSoftware_ = false;
    /// In pixels, which on a dense display are not the window's coordinates.
    Cell outputSize_{1, 1};
    SDL_Rect picture_{};

    /// Whether the window's buffer still holds the last picture when the next one begins.
    bool keepsPicture_ = false;
    PictureChanges changes_;
    /// This frame draws each triangle as it comes, since a texture changed under the ones before.
    bool drawsNow_ = false;
    bool isComposed_ = false;
    /// What this frame draws covers the whole picture with opaque colour.
    bool isCovered_ = false;
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
};
