/*
 * Draws pictures on a device that is either a window or memory, and passes SDL's events on to the
 * engine and the input. `Open` picks the device and builds the sprite batch on it; the frame loop
 * then polls and presents, while a capture draws on demand. `window` points to the object that
 * `device` owns and is null when headless, which is how many functions here choose their path.
 */
#include "engine/render/display.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/internal/sdl_input.h"
#include "engine/render/internal/memory_device.h"
#include "engine/render/internal/window_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_batch.h"

namespace Display {
namespace {

constexpr int kIconPixels = 128;
constexpr int kHeadlessRefreshRate = 60;

// Declared before `batch`, so that at program exit the batch that draws on it is destroyed first.
std::unique_ptr<RenderDevice> device;
/// The device, when it is a window.
WindowDevice* window = nullptr;
std::unique_ptr<SpriteBatch> batch;
std::function<void(SpriteBatch&)> paintPicture;
std::string headlessClipboard;

/// With the bars around it, for a picture that the window will show.
void DrawPicture(bool withBars) {
    batch->Begin();
    Log::Guarded([] { paintPicture(*batch); });
    batch->End();
    // The paint function runs a second time for the bars, so it can be called twice for one
    // picture.
    if (!withBars || !batch->BeginBars()) return;
    Log::Guarded([] { paintPicture(*batch); });
    batch->End();
}

int MonitorIndex() {
    return SDL_GetWindowDisplayIndex(window->Window());
}

SDL_DisplayMode DesktopMode() {
    // Filled in beforehand with the picture's own size and 60 hertz, which is the answer when
    // there is no window.
    SDL_DisplayMode mode{0, PixelSize().x, PixelSize().y, kHeadlessRefreshRate, nullptr};
    if (window) SDL_GetDesktopDisplayMode(MonitorIndex(), &mode);
    return mode;
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Engine::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Engine::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return Engine::SetPaused(true);
        // A window can come back in any of these ways, and each lifts the pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return Engine::SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return window->FitPicture();
        case SDL_WINDOWEVENT_EXPOSED:
            return window->DrawAllUntilSettled();
        default:
            break;
    }
}

}  // namespace

Cell PixelSize() {
    // Before `Open` the nominal screen size stands in, so callers get a usable size at any time.
    return device ? device->PictureSize() : Cell(Screen::kSize);
}

float PixelScale() {
    // A picture 1440 pixels high on a screen of 720 units gives 2.
    return static_cast<float>(PixelSize().y) / Screen::kSize.y;
}

float Dpi() {
    float dpi = 0;
    if (window) SDL_GetDisplayDPI(MonitorIndex(), &dpi, nullptr, nullptr);
    return dpi;
}

Cell DesktopSize() {
    const SDL_DisplayMode mode = DesktopMode();
    return {mode.w, mode.h};
}

int VsyncCount() {
    return window && window->WaitsForVsync() ? 1 : 0;
}

int RefreshRate() {
    return DesktopMode().refresh_rate;
}

int LargestTextureSide() {
    return device ? device->LargestTextureSide() : 0;
}

ImageData Capture() {
    if (!device) throw std::logic_error("There is nothing to capture before the engine has started");
    DrawPicture(false);
    return device->ReadPicture();
}

void SaveScreenshot(const std::filesystem::path& path) {
    Capture().SavePng(path);
}

int DrawCalls() {
    return batch ? batch->DrawCalls() : 0;
}

void SetTitle(const std::string& title) {
    if (window) SDL_SetWindowTitle(window->Window(), title.c_str());
}

void SetIcon(const Sprite& icon) {
    if (!window) return;
    const ImageData image = icon.Rasterize({kIconPixels, kIconPixels});
    // The surface lasts only for this statement; SDL makes its own copy of the icon.
    if (!image.IsEmpty()) SDL_SetWindowIcon(window->Window(), ViewAsSurface(image).get());
}

void SetPointerLocked(bool locked) {
    if (!window) return;
    const Cell centre = window->WindowSize() / 2.0f;
    // Relative mode hides the pointer and reports bare motion, so centring comes first, while the
    // pointer still has an ordinary position.
    if (locked) SDL_WarpMouseInWindow(window->Window(), centre.x, centre.y);
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

std::string ClipboardText() {
    if (!window) return headlessClipboard;
    // SDL hands over memory that the caller must release with `SDL_free`, which the pointer does
    // on every way out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (window) {
        SDL_SetClipboardText(text.c_str());
    } else {
        headlessClipboard = text;
    }
}

void Open(const std::string& title, bool headless, bool wholeFrames,
          std::function<void(SpriteBatch&)> paint) {
    // Opening again replaces the device, and the old batch must go before the device it was built
    // on.
    Close();
    if (headless) {
        device = std::make_unique<MemoryDevice>(Screen::kSize);
    } else {
        auto opened = std::make_unique<WindowDevice>(title, wholeFrames);
        // Taken before the move below, which leaves `opened` empty.
        window = opened.get();
        device = std::move(opened);
    }
    batch = std::make_unique<SpriteBatch>(*device);
    paintPicture = std::move(paint);
}

void PollEvents() {
    if (!window) return;
    // Drains the whole queue in each call; a quit request does not stop the events behind it from
    // being handled.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                Engine::Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_RENDER_DEVICE_RESET:
                // After a device reset SDL's textures must be created anew, so the atlas drops its
                // contents and everything is drawn again.
                batch->Atlas().Clear();
                window->DrawAllAgain();
                break;
            default:
                SendToInput(event, *window);
        }
    }
}

int Present() {
    // A minimized window draws nothing, and the 0 tells the frame loop that no refresh was waited
    // for.
    if (!window || (SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_MINIMIZED)) return 0;
    DrawPicture(true);
    return window->Present();
}

void Close() {
    // The batch goes before its device, and `window` is cleared so that it never points to a
    // destroyed one. With nothing open this changes nothing.
    batch.reset();
    window = nullptr;
    device.reset();
}

}  // namespace Display
