#include "engine/render/internal/window_device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
/// A bar's strip is halved until it is at most this many pixels long; the bar stretches it smoothly.
constexpr int kBlurredLength = 40;
/// Of each colour channel of the bars, out of 255: next to the picture and at the window's edge.
constexpr Uint8 kBarInnerBrightness = 165;
constexpr Uint8 kBarOuterBrightness = 85;

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x - rect.min.x, rect.max.y - rect.min.y};
}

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
    const Letterbox box = FitLetterbox(outputSize_, Screen::kSize);
    picture_ = ToSdl(box.picture);
    offscreen_.reset();
    bars_.clear();
    halvings_.clear();
    if (box.bars.empty()) return;

    offscreen_ = CreateTarget(PictureSize());
    for (const LetterboxBar& bar : box.bars) {
        std::vector<SdlTexture>& halvings = halvings_.emplace_back();
        Cell size = bar.strip.max - bar.strip.min;
        do {
            size = glm::max(size / 2, 1);
            halvings.push_back(CreateTarget(size));
        } while (std::max(size.x, size.y) > kBlurredLength);
        if (!offscreen_ ||
            !std::ranges::all_of(halvings, [](const SdlTexture& one) { return one != nullptr; })) {
            // Without render targets the bars stay black.
            offscreen_.reset();
            halvings_.clear();
            return;
        }
    }
    bars_ = box.bars;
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
    if (offscreen_) Compose();
    SDL_RenderPresent(renderer_.get());
    if (!WaitsForVsync()) return 0;
    // A renderer may be promised vertical sync by a driver that then does not wait; OpenGL says what it does.
    // Adaptive sync, -1, waits for one refresh unless the picture is late.
    return SDL_GL_GetCurrentContext() ? std::abs(SDL_GL_GetSwapInterval()) : 1;
}

void WindowDevice::DrawBar(const LetterboxBar& bar, SDL_Texture* blurred) const {
    const int axis = bar.beside ? 0 : 1;
    std::array<SDL_Vertex, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const Cell corner{i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0};
        const Vec2 place = glm::mix(Vec2(bar.area.min), Vec2(bar.area.max), Vec2(corner));
        // Mirrored, so that the bar meets the picture with the picture's own edge, and darker away from it.
        Vec2 uv(corner);
        uv[axis] = 1 - uv[axis];
        const bool inner = (corner[axis] == 1) == bar.leading;
        const Uint8 brightness = inner ? kBarInnerBrightness : kBarOuterBrightness;
        corners[i] = {
            {place.x, place.y}, {brightness, brightness, brightness, SDL_ALPHA_OPAQUE}, {uv.x, uv.y}};
    }
    constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), blurred, corners.data(), 4, kQuad.data(), 6);
}

void WindowDevice::Compose() {
    SDL_Renderer* renderer = renderer_.get();
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        SDL_Texture* from = offscreen_.get();
        const SDL_Rect strip = ToSdl(bars_[i].strip);
        const SDL_Rect* part = &strip;
        // Each halving averages four pixels into one, which a single large step would not.
        for (const SdlTexture& halving : halvings_[i]) {
            SDL_SetRenderTarget(renderer, halving.get());
            SDL_RenderCopy(renderer, from, part, nullptr);
            from = halving.get();
            part = nullptr;
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < bars_.size(); ++i) DrawBar(bars_[i], halvings_[i].back().get());
    SDL_RenderCopy(renderer, offscreen_.get(), nullptr, &picture_);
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
    SDL_SetRenderTarget(renderer_.get(), offscreen_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderSetViewport(renderer_.get(), offscreen_ ? nullptr : &picture_);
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
