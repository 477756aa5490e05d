#pragma once

#include <string>
#include <vector>

#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/picture_changes.h"
#include "engine/render/internal/render_device.h"
#include "engine/render/internal/sdl_handles.h"

/// The desktop window, with the picture letterboxed in it. Wide bars show what the scene draws into them,
/// its backdrop. With software OpenGL, whose window keeps its picture after showing it, each picture and
/// each bar draws anew only the pixels that differ from the one before, unless it is asked to draw every
/// picture whole.
class WindowDevice final : public RenderDevice {
public:
    /// Throws an error whose one line says what to do when no window can be opened.
    WindowDevice(const std::string& title, bool wholeFrames);

    SDL_Window* Window() const { return window_.get(); }
    /// Follows the window's present size, after it changed.
    void FitPicture();
    /// From the window's coordinates to the screen's.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 WindowSize() const;
    /// Gives the refreshes that the picture waited for.
    int Present();
    /// After the window or the renderer lost what it showed: the next picture is drawn whole.
    void DrawAllAgain();
    /// After the window was resized or uncovered. Its buffer may yet be given its new size, and so lose what
    /// it holds, a frame or more after SDL tells of the change; until the window has kept still for a while,
    /// each picture is drawn whole.
    void DrawAllUntilSettled();
    bool WaitsForVsync() const;
    /// Whether a picture draws anew only what changed since the one before.
    bool DrawsOnlyChanges() const { return keepsPicture_; }

    Cell PictureSize() const override { return {picture_.w, picture_.h}; }
    Letterbox Frame() const override { return frame_; }
    int LargestTextureSide() const override { return largestTextureSide_; }
    int CreateTexture(Cell size) override;
    void Upload(int texture, Cell corner, const ImageData& image) override;
    void DestroyTexture(int texture) override { textures_[texture] = {}; }
    void BeginPicture() override;
    void BeginBars() override;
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

    /// Lays the picture and the bars out in the window's present size.
    void Fit();
    SdlTexture CreateTarget(Cell size) const;
    /// Where the picture goes in what it is drawn into: all of the texture behind the bars, or its place
    /// in the window.
    const SDL_Rect* PictureViewport() const { return offscreen_ ? nullptr : &picture_; }
    /// Draws the triangles within the area; without one, within their clips only.
    void DrawNow(std::span<const PictureChanges::Triangle> triangles, const PixelRect* area);
    void DrawGeometry(int texture, std::span<const DeviceVertex> vertices, std::span<const int> indices,
                      const PixelRect& clip);
    /// Draws the frame's triangles so far, and from now on each as it comes.
    void StartDrawingNow();
    /// The same for the bars, into the window.
    void StartDrawingBarsNow();
    /// Draws anew what has changed since the picture before.
    void DrawChanges();
    /// The same for the bars, into the window.
    void DrawBarChanges();
    /// Fills the area, in what is drawn into now, as a new picture begins.
    void Blacken(const PixelRect& area) const;
    /// Draws the picture into the window beside the bars.
    void ComposeBars();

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
    /// Without bars where they would be too thin, or where the picture cannot be drawn apart.
    Letterbox frame_;
    /// What the picture is drawn into while there are bars; otherwise empty, and it goes straight to the
    /// window.
    SdlTexture offscreen_;

    /// Whether each picture starts from the last one, which the window's buffer still holds.
    bool keepsPicture_ = false;
    /// Pictures still to be drawn whole, and until when in SDL's milliseconds, since the window last changed.
    int unsettledFrames_ = 0;
    Uint64 unsettledUntilMs_ = 0;
    PictureChanges changes_;
    /// This frame draws each triangle as it comes, since a texture changed under the ones before.
    bool drawsNow_ = false;
    bool isComposed_ = false;
    /// What this frame draws covers the whole picture with opaque colour.
    bool isCovered_ = false;
    /// One for each bar, in the window's pixels.
    std::vector<PictureChanges> barChanges_;
    /// The triangles that come now are the bars'.
    bool drawsBars_ = false;
    bool drawsBarsNow_ = false;
    bool areBarsCovered_ = false;
    std::vector<DeviceVertex> vertices_;
    std::vector<int> indices_;
    /// The bars' triangles as they are drawn.
    std::vector<DeviceVertex> raised_;
};
