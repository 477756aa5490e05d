#pragma once

#include "engine/core/json.h"
#include "foundation/bootstrap/singleton.h"

/// The average frame rate of the last measuring period.
class FPSCounter final : public SingletonDontDestroy<FPSCounter> {
public:
    float FpsMeasurePeriodSeconds = 5;
    /// -1 until the first period has ended.
    int CurrentFps = -1;

    /// `{fps_avg, fps_duration}`, or null until the first period has ended.
    Json GetData() const;

    void Start() override;
    void Update() override;

private:
    int fpsAccumulator_ = 0;
    double fpsNextPeriod_ = 0;
};
