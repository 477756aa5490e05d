#include "engine/render/internal/window_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/render/screen.h"

namespace {

constexpr Cell kAspect{9, 16};
constexpr Cell kSmallestWindow = kAspect * 20;
/// Leaves room for the title bar.
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kLowestRefreshRateForVsync = 59;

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

WindowDevice::WindowDevice(const std::string& title) {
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
    SDL_SetWindowMinimumSize(Window(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_ShowWindow(Window());
    FitPicture();
}

void WindowDevice::FitPicture() {
    SDL_GetRendererOutputSize(renderer_.get(), &outputSize_.x, &outputSize_.y);
    const Vec2 room = Vec2(outputSize_) / Screen::kSize;
    const Cell size = glm::max(Cell(glm::round(Screen::kSize * std::min(room.x, room.y))), 1);
    const Cell corner = (outputSize_ - size) / 2;
    picture_ = {corner.x, corner.y, size.x, size.y};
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
    SDL_RenderPresent(renderer_.get());
    if (!WaitsForVsync()) return 0;
    // A renderer may be promised vertical sync by a driver that then does not wait; OpenGL says what it does.
    // Adaptive sync, -1, waits for one refresh unless the picture is late.
    return SDL_GL_GetCurrentContext() ? std::abs(SDL_GL_GetSwapInterval()) : 1;
}

int WindowDevice::CreateTexture(Cell size) {
    SdlTexture texture(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw std::runtime_error(fmt::format("Cannot create a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    textures_.push_back(std::move(texture));
    return static_cast<int>(textures_.size()) - 1;
}

void WindowDevice::Upload(int texture, Cell corner, const ImageData& image) {
    const SDL_Rect area{corner.x, corner.y, image.width, image.height};
    SDL_UpdateTexture(textures_[texture].get(), &area, image.pixels.data(), image.width * sizeof(Pixel));
}

void WindowDevice::BeginPicture() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), &picture_);
}

void WindowDevice::DrawTriangles(int texture, std::span<const DeviceVertex> vertices,
                                 std::span<const int> indices, const PixelRect& clip) {
    static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
    const SDL_Rect area{clip.min.x, clip.min.y, clip.max.x - clip.min.x, clip.max.y - clip.min.y};
    SDL_RenderSetClipRect(renderer_.get(), &area);
    std::vector<DeviceVertex> skewed;
    if (isSoftware_) vertices = skewed = WithTurnedQuadsSkewed(vertices, indices);
    SDL_RenderGeometry(renderer_.get(), textures_[texture].get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

ImageData WindowDevice::ReadPicture() {
    ImageData image(picture_.w, picture_.h);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * sizeof(Pixel));
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}
