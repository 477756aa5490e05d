#pragma once

#include <string>
#include <vector>

#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/internal/sdl_handles.h"

/// The desktop window, with the picture letterboxed in it. Wide bars show the picture's own sides, blurred
/// and dimmed.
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
    /// Gives the refreshes that the picture waited for.
    int Present();
    bool WaitsForVsync() const;

    Cell PictureSize() const override { return {picture_.w, picture_.h}; }
    int LargestTextureSide() const override { return largestTextureSide_; }
    int CreateTexture(Cell size) override;
    void Upload(int texture, Cell corner, const ImageData& image) override;
    void DestroyTexture(int texture) override { textures_[texture] = {}; }
    void BeginPicture() override;
    void DrawTriangles(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                       const PixelRect& clip) override;
    ImageData ReadPicture() override;

private:
    /// Keeps SDL's video running for longer than the members after it.
    struct Video {
        Video();
        ~Video();
    };

    SdlTexture CreateTarget(Cell size) const;
    /// Draws the bars and the picture into the window.
    void Compose();
    void DrawBar(const LetterboxBar& bar, SDL_Texture* blurred) const;

    Video video_;
    SdlWindow window_;
    SdlRenderer renderer_;
    std::vector<SdlTexture> textures_;
    int largestTextureSide_ = 4096;
    bool isSoftware_ = false;
    /// In pixels, which on a dense display are not the window's coordinates.
    Cell outputSize_{1, 1};
    SDL_Rect picture_{};
    /// What the picture is drawn into while there are bars; otherwise empty, and it goes straight to the
    /// window.
    SdlTexture offscreen_;
    std::vector<LetterboxBar> bars_;
    /// For each bar, ever smaller copies of its strip, which blur it.
    std::vector<std::vector<SdlTexture>> halvings_;
};
