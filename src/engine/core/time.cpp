/*
 * Keeps frame clocks, which move once in BeginFrame, beside live clocks, which are read anew at
 * each call. BeginFrame also adds the scaled frame to a store of time that NextFixedStep spends
 * step by step until it returns false. Under simulation the live clocks follow the counted frames
 * too.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Time {
namespace {

// After a stall the game slows down for a frame, in place of taking ever more steps to catch up.
constexpr double kMaxDeltaSec = 0.1;
// Frames that miss the beat by less than this count as on it, so each takes the same number of fixed steps.
constexpr double kJitterSec = 0.002;
// Summed frame lengths can fall a hair short of a whole step, which would then slip to the next
// frame.
constexpr double kRoundingSec = 1e-9;

const auto kProcessStart = std::chrono::steady_clock::now();

// Atomic because the live clocks may be read from any thread; the frame clocks below are plain
// variables.
std::atomic<bool> simulated = false;
std::atomic<double> simulatedRealtime = 0;
std::atomic<std::int64_t> wallOffsetMs = 0;

double lastFrameRealtime = 0;
double now = 0;
double delta = 0;
double unscaledNow = 0;
double unscaledDelta = 0;
double unstepped = 0;
bool inFixedStep = false;
float timeScale = 1;
std::int64_t frameCount = 0;

double MeasureFrame() {
    if (simulated) {
        simulatedRealtime = simulatedRealtime + kFrameSec;
        return kFrameSec;
    }
    const double realtime = Realtime();
    // The first frame has no predecessor to measure from. BeginFrame raises the count only after
    // this call.
    const double elapsed = frameCount == 0 ? kFrameSec : realtime - lastFrameRealtime;
    lastFrameRealtime = realtime;
    return elapsed;
}

}  // namespace

float Now() {
    return static_cast<float>(now);
}

float Delta() {
    return static_cast<float>(inFixedStep ? kFixedStepSec : delta);
}

float UnscaledNow() {
    return static_cast<float>(unscaledNow);
}

float UnscaledDelta() {
    return static_cast<float>(unscaledDelta);
}

std::int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

double Realtime() {
    if (simulated) return simulatedRealtime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
}

std::int64_t WallClockMs() {
    if (simulated) return wallOffsetMs + std::llround(simulatedRealtime * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return wallOffsetMs + std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int UtcOffsetSec() {
    const std::time_t seconds = WallClockMs() / 1000;
    std::tm local{};
    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Simulate() {
    if (simulated) return;
    // Read before the switch, so that wall time goes on from the present while simulated time
    // counts from 0.
    wallOffsetMs = WallClockMs();
    simulated = true;
}

void ShiftWallClock(double seconds) {
    wallOffsetMs += std::llround(seconds * 1000);
}

void BeginFrame() {
    unscaledDelta = MeasureFrame();
    unscaledNow += unscaledDelta;
    // At scale 1, a frame of 0.0175 s counts as 1/60 s and gives two steps, while a stall of 0.5 s
    // counts as 0.1 s and gives twelve. The unscaled clock keeps the measured length.
    const bool onTheBeat = std::abs(unscaledDelta - kFrameSec) < kJitterSec;
    delta = (onTheBeat ? kFrameSec : std::min(unscaledDelta, kMaxDeltaSec)) * timeScale;
    now += delta;
    unstepped += delta;
    ++frameCount;
}

bool NextFixedStep() {
    inFixedStep = unstepped + kRoundingSec >= kFixedStepSec;
    if (inFixedStep) unstepped -= kFixedStepSec;
    return inFixedStep;
}

}  // namespace Time
