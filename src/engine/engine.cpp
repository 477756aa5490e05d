/*
 * Starts the engine's systems, drives them one frame at a time and takes them down again. A frame
 * moves the clocks, takes in events and posted work, runs the fixed steps and the updates, and
 * presents last; Run repeats this and sleeps out the rest of the beat until someone asks to quit.
 * Signals and Quit set the same flag, which is looked at between frames, so a frame under way is
 * finished. Shutdown runs the quit hooks while the scene still stands, and then ends the systems.
 */
#include "engine/engine.h"

#include <malloc.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/async/worker.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera_rig.h"
#include "engine/render/display.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_batch.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

bool running = false;
bool headless = false;
bool hasFocus = true;
bool isPaused = false;
int requestedExitCode = 0;
// Written from a signal handler, which may portably set little more than a flag of this type.
volatile std::sig_atomic_t quitRequested = 0;
int targetFrameRate = -1;
FrameTiming timing;
// The frame under way adds to `timing`; readers get this finished copy.
FrameTiming lastTiming;

Clock::duration FrameLength() {
    // Often enough for requests, saves and the clocks to go on.
    if (isPaused) return std::chrono::milliseconds(100);
    const double seconds = targetFrameRate > 0 ? 1.0 / targetFrameRate : Time::kFrameSec;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

// Adds to the total, so the fixed steps of one frame, or its two GUI phases, sum up in one field.
template <class Phase>
void Timed(float& totalMs, Phase phase) {
    const auto start = Clock::now();
    phase();
    totalMs += MillisecondsSince(start);
}

/// A job's result may lead straight to the next job, such as a file write after a serialisation.
void FinishBackgroundWork() {
    // A bound, so that jobs which keep starting others cannot hold up the shutdown round after
    // round.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds; ++round) {
        Worker::WaitUntilIdle();
        Scheduler::RunPosted();
    }
}

}  // namespace

void Start(const EngineOptions& options) {
    // Left to itself the allocator raises this limit, and then keeps the memory of every freed picture.
    constexpr int kOwnMappingBytes = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Fixing that limit also fixes the free space kept at the top of the heap at 128 KiB, and the drawing
    // of each frame would hand memory back and fault it in again dozens of times.
    constexpr int kKeptFreeBytes = 4 * kOwnMappingBytes;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    headless = options.headless;
    if (headless) Time::Simulate();
    Display::Open(options.title, headless, options.wholeFrames, PaintFrame);
    if (!headless) Audio::Open(Audio::Output::Device);
    // Set last: if opening the display throws, Shutdown finds this false and returns at once.
    running = true;
}

bool IsHeadless() {
    return headless;
}

void RunFrame() {
    const auto start = Clock::now();
    // The clocks move first, so all that follows reads the time of this frame.
    Time::BeginFrame();
    Display::PollEvents();
    Input::BeginFrame();
    Log::Guarded([] { OnFrameStart().Raise(); });
    Scheduler::RunPosted();
    CanvasSystem::DispatchInput();

    // At sixty frames a second and scale 1 this runs twice, at scale 0 not at all. It must go on
    // until the call returns false, which also turns Time::Delta from the step length back to the
    // frame length for the updates below.
    while (Time::NextFixedStep()) {
        Timed(timing.fixedUpdateMs, Scene::RunFixedUpdates);
        Timed(timing.physicsMs, Physics::Step);
    }
    Timed(timing.updateMs, Scene::RunUpdates);
    Scheduler::AdvanceDelays();
    Tweens::Update();
    // After the updates and tweens and before the late updates, which therefore run with the main
    // camera already moved.
    CameraBrain::MoveMainCamera();
    Timed(timing.lateUpdateMs, Scene::RunLateUpdates);
    Timed(timing.guiMs, Scene::RunGui);
    Timed(timing.guiMs, Gui::EndFrame);
    Scene::EndFrame();
    CanvasSystem::Arrange();
    Timed(timing.renderMs, [] { timing.syncInterval = Display::Present(); });

    // Run adds the sleep after the previous frame has been stored, so it counts here: 10 ms of
    // sleep and 6 ms of work make a loop of 16 ms. The exchange below sets all sums back for the
    // next frame.
    timing.loopMs = timing.waitMs + MillisecondsSince(start);
    lastTiming = std::exchange(timing, {});
}

void Run() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitRequested = 1; });

    auto nextFrame = Clock::now();
    while (!IsQuitting()) {
        RunFrame();
        // A late frame moves the beat, so that the next ones do not hurry.
        nextFrame = std::max(nextFrame + FrameLength(), Clock::now());
        // With 6 ms of work in a beat of 16 ms this sleeps about 10 ms; after a late frame the
        // time has already come and it returns at once.
        Timed(timing.waitMs, [nextFrame] { std::this_thread::sleep_until(nextFrame); });
    }
}

void PaintFrame(SpriteBatch& batch) {
    RenderList::DrawWorld(batch);
    // In such a pass the canvases of all sorting orders go over the world in one call, and neither
    // the widgets nor RasterAhead take part.
    if (batch.DrawsBars())
        return CanvasSystem::Draw(batch, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The ranges meet without overlap: a canvas of order 20000 is drawn here, under the widgets,
    // and one of 20001 by the second call, over them.
    CanvasSystem::Draw(batch, std::numeric_limits<int>::min(), Gui::kSortingOrder);
    Gui::Draw(batch);
    CanvasSystem::Draw(batch, Gui::kSortingOrder + 1, std::numeric_limits<int>::max());
    RasterAhead::Run(batch);
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return targetFrameRate;
}

const FrameTiming& LastFrameTiming() {
    return lastTiming;
}

void Quit(int exitCode) {
    // A zero does not wipe out an earlier failure: after Quit(3), the plain Quit in Shutdown
    // leaves the exit code at 3.
    if (exitCode != 0) requestedExitCode = exitCode;
    quitRequested = 1;
}

bool IsQuitting() {
    return quitRequested != 0;
}

int ExitCode() {
    return requestedExitCode;
}

void Shutdown() {
    // Makes a second call, or one without a finished Start, do nothing.
    if (!std::exchange(running, false)) return;
    // From here on IsQuitting is true, also for the hooks below when Shutdown is called without a
    // request to quit.
    Quit();
    RasterAhead::Clear();
    Scene::Broadcast([](Component& component) { component.OnQuit(); });
    // Jobs that the components' quit hooks have started get their results delivered before the
    // OnQuit listeners run.
    FinishBackgroundWork();
    Log::Guarded([] { OnQuit().Raise(); });

    Scheduler::Shutdown();
    Tweens::Shutdown();
    Scene::Shutdown();
    // The destroy hooks may have started more.
    Worker::Shutdown();
    Scheduler::Shutdown();
    Tweens::Shutdown();
    Gui::Shutdown();
    Audio::Shutdown();
    Display::Close();
}

void SetFocused(bool focused) {
    // Repeating the current value tells nobody. The new value is already stored when the hooks
    // run, so IsFocused agrees with what they are told.
    if (std::exchange(hasFocus, focused) == focused) return;
    Scene::Broadcast([focused](Component& component) { component.OnFocus(focused); });
    Log::Guarded([focused] { OnFocus().Raise(focused); });
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Audio::SetMuted(paused);
    Scene::Broadcast([paused](Component& component) { component.OnPause(paused); });
}

bool IsFocused() {
    return hasFocus;
}

Event<>& OnFrameStart() {
    // Made on first use, so listeners can subscribe before Start, even from the constructors of
    // static objects.
    static Event<> event;
    return event;
}

Event<bool>& OnFocus() {
    static Event<bool> event;
    return event;
}

Event<>& OnQuit() {
    static Event<> event;
    return event;
}

}  // namespace Engine
