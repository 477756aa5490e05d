#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image_data.h"

class Sprite;
class SpriteBatch;

/// The window, or without a display a picture in memory that is drawn only when it is captured.
namespace Display {

/// The picture's size in real pixels, without the bars around it.
Cell PixelSize();
/// Real pixels per screen unit.
float PixelScale();
/// Dots per inch; 0 when unknown.
float Dpi();
/// The monitor's size in pixels and its refresh rate in hertz.
Cell DesktopSize();
int RefreshRate();
/// Refreshes that each picture waits for; 0 without vertical sync.
int VsyncCount();
/// In pixels; 0 before the engine has started.
int LargestTextureSide();

/// Draws the scene as it stands now.
ImageData Capture();
/// The same into a PNG file; throws when that cannot be written.
void SaveScreenshot(const std::filesystem::path& path);
/// Of the last picture drawn.
int DrawCalls();

void SetTitle(const std::string& title);
void SetIcon(const Sprite& icon);
/// Hides the mouse pointer and holds it in the window, or lets it go.
void SetPointerLocked(bool locked);
std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// For the frame loop. `paint` draws a whole picture; `wholeFrames` has a window draw all of every frame.
void Open(const std::string& title, bool headless, bool wholeFrames, std::function<void(SpriteBatch&)> paint);
/// For the frame loop: hands the window's events to `Input` and `Engine`.
void PollEvents();
/// For the frame loop: shows a new picture, if there is a window and it can be seen. Gives the refreshes that
/// it waited for, 0 when none was shown.
int Present();
void Close();

}  // namespace Display
