#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/frame_timing.h"

class SpriteBatch;

struct EngineOptions {
    std::string title;
    /// No display and no sound device, and clocks that move by frames alone.
    bool headless = false;
    /// Every frame of a window is drawn whole, also where only what changed could be drawn anew. The pictures
    /// are the same either way.
    bool wholeFrames = false;
};

/// The frame loop, and the life of everything in `engine/`.
namespace Engine {

/// Throws an error whose one line says what to do when there is no display.
void Start(const EngineOptions& options);
bool IsHeadless();

/// Runs one frame at once.
void RunFrame();
/// Runs sixty frames a second until `Quit`, SIGINT or SIGTERM; sleeps while the window is minimised.
void Run();
/// Draws the world and all that lies over it, as they stand now.
void PaintFrame(SpriteBatch& batch);
/// Frames a second that `Run` keeps to; a value that is not positive stands for sixty.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
/// Of the last finished frame.
const FrameTiming& LastFrameTiming();

/// Asks to stop after this frame.
void Quit(int exitCode = 0);
bool IsQuitting();
int ExitCode();

/// Runs the quit hooks, then ends all routines, tweens and objects.
void Shutdown();

/// Tells the scene, then the listeners below, when the value changes.
void SetFocused(bool focused);
void SetPaused(bool paused);
bool IsFocused();

/// Raised before anything else in a frame, for polling the outside world.
Event<>& OnFrameStart();
Event<bool>& OnFocus();
/// Raised after the components' quit hooks and the worker's last job, while the scene still stands.
Event<>& OnQuit();

}  // namespace Engine
