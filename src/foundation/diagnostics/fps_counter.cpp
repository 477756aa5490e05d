/*
 * Counts `Update` calls until the deadline that `Start` sets has passed, then divides them by the
 * nominal period and truncates: 299 frames over 5 s give 59.
 */
#include "foundation/diagnostics/fps_counter.h"

#include "engine/core/time.h"

Json FPSCounter::GetData() const {
    if (CurrentFps < 0) return nullptr;
    return {{"fps_avg", CurrentFps}, {"fps_duration", FpsMeasurePeriodSeconds}};
}

void FPSCounter::Start() {
    fpsNextPeriod_ = Time::Realtime() + FpsMeasurePeriodSeconds;
}

void FPSCounter::Update() {
    ++fpsAccumulator_;
    if (Time::Realtime() <= fpsNextPeriod_) return;
    CurrentFps = static_cast<int>(static_cast<float>(fpsAccumulator_) / FpsMeasurePeriodSeconds);
    fpsAccumulator_ = 0;
    fpsNextPeriod_ += FpsMeasurePeriodSeconds;
}
