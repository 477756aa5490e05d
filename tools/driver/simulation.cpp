/*
 * Advances the engine by whole frames, letting background work finish before each one. Durations
 * become frame counts, so results do not depend on how fast the machine is.
 */
#include "driver/simulation.h"

#include <cmath>

#include "engine/async/worker.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "platform/http.h"

namespace Simulation {
namespace {

// Rounds to the nearest frame, because a quotient such as 11.9999 would lose a frame if it were
// cut off.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Time::kFrameSec));
}

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count && !Engine::IsQuitting(); ++frame) {
        Worker::WaitUntilIdle();
        Http::WaitUntilSettled();
        Engine::RunFrame();
    }
}

void RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || Engine::IsQuitting()) return false;
        RunFrames();
    }
    return true;
}

}  // namespace Simulation
