#include "engine/render/internal/window_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/screen.h"

namespace {

constexpr Cell kAspect{9, 16};
constexpr Cell kSmallestWindow = kAspect * 20;
/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kLowestRefreshRateForVsync = 59;
/// How long a window that was resized or uncovered is drawn whole. Software OpenGL asks the display server
/// for the window's size as it first draws after showing a picture, and a busy server may answer with a size
/// that the game has not yet heard of, or has long since.
constexpr int kSettlingFrames = 4;
constexpr Uint64 kSettlingMs = 500;

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format(
        "Cannot open a window ({}): start the game from a graphical desktop, or set DISPLAY", reason));
}

Cell OpeningSize() {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplayHeight);
    return glm::max(kAspect * std::min(height / kAspect.y, usable.w / kAspect.x), kSmallestWindow);
}

/// Waiting for a slower display would hold the game below its sixty frames.
Uint32 VsyncFlag() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return mode.refresh_rate >= kLowestRefreshRateForVsync ? SDL_RENDERER_PRESENTVSYNC : 0;
}

/// SDL's software renderer, used where there is no OpenGL, copies every upright rectangle unturned. Moving
/// one corner of a quarter-turned sprite by a hair makes it draw the two triangles instead.
std::vector<DeviceVertex> WithTurnedQuadsSkewed(std::span<const DeviceVertex> vertices,
                                                std::span<const int> indices) {
    constexpr float kHair = 0.01f;
    std::vector<DeviceVertex> skewed(vertices.begin(), vertices.end());
    for (std::size_t i = 0; i + 1 < indices.size(); i += 3) {
        const DeviceVertex& first = vertices[indices[i]];
        DeviceVertex& second = skewed[indices[i + 1]];
        if (first.position.x == second.position.x && first.uv.x != second.uv.x) second.position.x += kHair;
    }
    return skewed;
}

PixelRect Intersection(const PixelRect& one, const PixelRect& other) {
    return {glm::max(one.min, other.min), glm::min(one.max, other.max)};
}

bool IsEmpty(const PixelRect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y};
}

/// Software OpenGL draws on the processor, where each pixel drawn again costs; a graphics card hardly
/// notices.
bool IsSoftwareOpenGl() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view renderer(name);
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"}, [renderer](const char* kind) {
        return renderer.find(kind) != std::string_view::npos;
    });
}

/// Whether a picture is still in the window's buffer after it has been shown, as with a driver that copies
/// the buffer out instead of swapping it. OpenGL leaves that open, so it is tried, while the window is
/// hidden.
bool KeepsShownPicture(SDL_Renderer* renderer) {
    constexpr std::uint8_t kFirst = 17, kSecond = 34;
    for (const std::uint8_t shade : {kFirst, kSecond}) {
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_RenderPresent(renderer);
    std::uint8_t pixel[4]{};
    const SDL_Rect corner{0, 0, 1, 1};
    if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel, sizeof(pixel)) != 0)
        return false;
    return pixel[0] == kSecond && pixel[1] == kSecond && pixel[2] == kSecond;
}

}  // namespace

WindowDevice::Video::Video() {
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) FailToOpen("no display");
    if (!driverChosen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
}

WindowDevice::Video::~Video() {
    SDL_Quit();
}

WindowDevice::WindowDevice(const std::string& title, bool wholeFrames) {
    const Cell size = OpeningSize();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) FailToOpen(SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(Window(), -1, VsyncFlag()));
    if (!renderer_) FailToOpen(SDL_GetError());

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    if (info.max_texture_width > 0)
        largestTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
    isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    keepsPicture_ = !wholeFrames && std::string_view(info.name) == "opengl" && IsSoftwareOpenGl() &&
                    KeepsShownPicture(renderer_.get());
    SDL_SetWindowMinimumSize(Window(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_ShowWindow(Window());
    Fit();
}

void WindowDevice::FitPicture() {
    Fit();
    DrawAllUntilSettled();
}

void WindowDevice::Fit() {
    SDL_GetRendererOutputSize(renderer_.get(), &outputSize_.x, &outputSize_.y);
    frame_ = FitLetterbox(outputSize_, Screen::kSize);
    picture_ = ToSdl(frame_.picture);
    offscreen_.reset();
    if (!frame_.bars.empty()) offscreen_ = CreateTarget(PictureSize());
    // Without render targets the bars stay black.
    if (!offscreen_) frame_.bars.clear();
    barChanges_.assign(frame_.bars.size(), {});
    DrawAllAgain();
}

void WindowDevice::DrawAllAgain() {
    changes_.Forget();
    for (PictureChanges& bar : barChanges_) bar.Forget();
}

void WindowDevice::DrawAllUntilSettled() {
    DrawAllAgain();
    unsettledFrames_ = kSettlingFrames;
    unsettledUntilMs_ = SDL_GetTicks64() + kSettlingMs;
}

SdlTexture WindowDevice::CreateTarget(Cell size) const {
    SdlTexture texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

Vec2 WindowDevice::ToScreen(Vec2 windowPoint) const {
    const Vec2 pixel = windowPoint * Vec2(outputSize_) / WindowSize();
    const Vec2 part = (pixel - Vec2(picture_.x, picture_.y)) / Vec2(PictureSize());
    return Vec2{part.x, 1 - part.y} * Screen::kSize;
}

Vec2 WindowDevice::WindowSize() const {
    Cell size{1, 1};
    SDL_GetWindowSize(Window(), &size.x, &size.y);
    return size;
}

bool WindowDevice::WaitsForVsync() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int WindowDevice::Present() {
    if (keepsPicture_) DrawChanges();
    if (offscreen_) ComposeBars();
    SDL_RenderPresent(renderer_.get());
    unsettledFrames_ = std::max(unsettledFrames_ - 1, 0);
    if (!WaitsForVsync()) return 0;
    // A renderer may be promised vertical sync by a driver that then does not wait; OpenGL says what it does.
    // Adaptive sync, -1, waits for one refresh unless the picture is late.
    return SDL_GL_GetCurrentContext() ? std::abs(SDL_GL_GetSwapInterval()) : 1;
}

void WindowDevice::ComposeBars() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    if (keepsPicture_ && !drawsBarsNow_) DrawBarChanges();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, offscreen_.get(), nullptr, &picture_);
}

int WindowDevice::CreateTexture(Cell size) {
    SdlTexture texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw std::runtime_error(fmt::format("Cannot create a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    textures_.push_back(std::move(texture));
    textureSizes_.push_back(size);
    return static_cast<int>(textures_.size()) - 1;
}

void WindowDevice::Upload(int texture, Cell corner, const ImageData& image) {
    if (keepsPicture_) {
        // The triangles of this frame that came before must get the texels as they were.
        const auto usesTexture = [texture](const PictureChanges::Triangle& one) {
            return one.texture == texture;
        };
        if (!drawsNow_ && !isComposed_ && std::ranges::any_of(changes_.Triangles(), usesTexture)) {
            StartDrawingNow();
            if (drawsBarsNow_) SDL_SetRenderTarget(renderer_.get(), nullptr);
        }
        if (drawsBars_ && !drawsBarsNow_ && std::ranges::any_of(barChanges_, [&](const PictureChanges& bar) {
                return std::ranges::any_of(bar.Triangles(), usesTexture);
            }))
            StartDrawingBarsNow();
        const Vec2 size = textureSizes_[texture];
        const Rect part{Vec2(corner) / size, Vec2(corner + Cell{image.width, image.height}) / size};
        changes_.NoteUpload(texture, part);
        for (PictureChanges& bar : barChanges_) bar.NoteUpload(texture, part);
    }
    const SDL_Rect area{corner.x, corner.y, image.width, image.height};
    SDL_UpdateTexture(textures_[texture].get(), &area, image.pixels.data(), image.width * sizeof(Pixel));
}

void WindowDevice::BeginPicture() {
    SDL_SetRenderTarget(renderer_.get(), offscreen_.get());
    drawsBars_ = false;
    drawsBarsNow_ = false;
    if (keepsPicture_) {
        if (unsettledFrames_ > 0 || SDL_GetTicks64() < unsettledUntilMs_) DrawAllAgain();
        changes_.Begin(PictureSize());
        drawsNow_ = false;
        isComposed_ = false;
        isCovered_ = false;
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), PictureViewport());
}

void WindowDevice::BeginBars() {
    if (frame_.bars.empty()) return;
    drawsBars_ = true;
    areBarsCovered_ = false;
    if (keepsPicture_) {
        for (PictureChanges& bar : barChanges_) bar.Begin(outputSize_);
        return;
    }
    // Each bar triangle is drawn as it comes, into the window, which has nothing to keep.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

void WindowDevice::DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                                 std::span<const int> indices, const PixelRect& clip) {
    static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
    if (drawsBars_) {
        if (!isSoftware_) {
            // OpenGL fills the picture's texture upside down, and so gives a pixel whose middle lies exactly
            // on an edge to the other side there than in the window. Raised by one step of the software
            // rasteriser's grid, the bars' edges fall on the same pixels as the picture's beside them.
            constexpr float kGridStep = 1.0f / 256;
            raised_.assign(vertices.begin(), vertices.end());
            for (DeviceVertex& corner : raised_) corner.position.y -= kGridStep;
            vertices = raised_;
        }
        for (std::size_t i = 0; i < frame_.bars.size(); ++i) {
            const PixelRect within = Intersection(clip, frame_.bars[i]);
            if (!keepsPicture_) {
                if (!IsEmpty(within)) DrawGeometry(texture, vertices, indices, within);
                continue;
            }
            const std::size_t first = barChanges_[i].Triangles().size();
            barChanges_[i].Add(texture, vertices, indices, within);
            if (drawsBarsNow_) DrawNow(barChanges_[i].Triangles().subspan(first), nullptr);
        }
        return;
    }
    if (keepsPicture_) {
        const std::size_t first = changes_.Triangles().size();
        changes_.Add(texture, vertices, indices, clip);
        if (drawsNow_) DrawNow(changes_.Triangles().subspan(first), nullptr);
        return;
    }
    DrawGeometry(texture, vertices, indices, clip);
}

void WindowDevice::DrawGeometry(int texture, std::span<const DeviceVertex> vertices,
                                std::span<const int> indices, const PixelRect& clip) {
    const SDL_Rect area = ToSdl(clip);
    SDL_RenderSetClipRect(renderer_.get(), &area);
    std::vector<DeviceVertex> skewed;
    if (isSoftware_) vertices = skewed = WithTurnedQuadsSkewed(vertices, indices);
    SDL_RenderGeometry(renderer_.get(), textures_[texture].get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void WindowDevice::Conceal(int triangles) {
    if (drawsBars_) {
        if (!keepsPicture_ || drawsBarsNow_) return;
        for (PictureChanges& bar : barChanges_) bar.Conceal(triangles);
        areBarsCovered_ = true;
        return;
    }
    if (!keepsPicture_ || drawsNow_) return;
    changes_.Conceal(triangles);
    isCovered_ = true;
}

void WindowDevice::DrawNow(std::span<const PictureChanges::Triangle> triangles, const PixelRect* area) {
    int texture = -1;
    PixelRect clip{};
    const auto flush = [&] {
        if (indices_.empty()) return;
        const SDL_Rect sdlClip = ToSdl(clip);
        SDL_RenderSetClipRect(renderer_.get(), &sdlClip);
        SDL_RenderGeometry(
            renderer_.get(), textures_[texture].get(), reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
            static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()));
        vertices_.clear();
        indices_.clear();
    };
    for (const PictureChanges::Triangle& triangle : triangles) {
        const PixelRect within = area ? Intersection(triangle.clip, *area) : triangle.clip;
        if (area && IsEmpty(Intersection(triangle.reach, *area))) continue;
        if (triangle.texture != texture || within != clip) {
            flush();
            texture = triangle.texture;
            clip = within;
        }
        for (const DeviceVertex& corner : triangle.corners) {
            indices_.push_back(static_cast<int>(vertices_.size()));
            vertices_.push_back(corner);
        }
    }
    flush();
}

void WindowDevice::StartDrawingNow() {
    SDL_SetRenderTarget(renderer_.get(), offscreen_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), PictureViewport());
    DrawNow(changes_.Triangles(), nullptr);
    drawsNow_ = true;
}

void WindowDevice::StartDrawingBarsNow() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    for (std::size_t i = 0; i < frame_.bars.size(); ++i) {
        const SDL_Rect bar = ToSdl(frame_.bars[i]);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderFillRect(renderer_.get(), &bar);
        DrawNow(barChanges_[i].Triangles(), nullptr);
    }
    drawsBarsNow_ = true;
}

void WindowDevice::Blacken(const PixelRect& area) const {
    const SDL_Rect sdlArea = ToSdl(area);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), &sdlArea);
}

void WindowDevice::DrawChanges() {
    if (std::exchange(isComposed_, true) || drawsNow_) return;
    SDL_SetRenderTarget(renderer_.get(), offscreen_.get());
    const std::vector<PixelRect> changed = changes_.Changed();
    if (changed.size() == 1 && changed.front() == PixelRect{{0, 0}, PictureSize()}) {
        // The bars around the picture too.
        StartDrawingNow();
        return;
    }
    SDL_RenderSetViewport(renderer_.get(), PictureViewport());
    for (const PixelRect& area : changed) {
        // As black as a new picture, where it begins, unless the picture covers it all.
        if (!isCovered_) Blacken(area);
        DrawNow(changes_.Triangles(), &area);
    }
}

void WindowDevice::DrawBarChanges() {
    for (std::size_t i = 0; i < frame_.bars.size(); ++i) {
        for (const PixelRect& changed : barChanges_[i].Changed()) {
            const PixelRect area = Intersection(changed, frame_.bars[i]);
            if (IsEmpty(area)) continue;
            // As black as a new picture, where it begins, unless the bars are covered all over.
            if (!areBarsCovered_) Blacken(area);
            DrawNow(barChanges_[i].Triangles(), &area);
        }
    }
}

ImageData WindowDevice::ReadPicture() {
    if (keepsPicture_) DrawChanges();
    ImageData image(picture_.w, picture_.h);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * sizeof(Pixel));
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}
