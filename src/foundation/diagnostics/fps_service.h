#pragma once

#include <map>

#include "engine/core/json.h"
#include "foundation/bootstrap/service_base.h"

/// Summarises the frame rate for the analytics, and drives the profiler's frame clock.
/// Times are real seconds.
class FPSService : public ServiceBaseOf<FPSService> {
public:
    /// Frames by their rounded frame rate.
    using Histogram = std::map<int, int>;

    float FpsMeasurePeriodSeconds = 5;

    /// The last completed period, with the histograms "framesH" and "framesL" since the previous call.
    Json GetData();
    /// Counts the current frame under its rate, rounded to a multiple of `chunk`; one of no length under 0.
    static void CountFrames(Histogram& framesDict, int chunk);

    /// A phase's length; a stall of a second or more counts as 0.
    static double GetDelta(double start, double end) { return end - start < 1 ? end - start : 0; }
    void FrameEnd(double frameStart, double end) { cumulativeFrameEndTime_ += GetDelta(frameStart, end); }
    void UpdateEnd(double start, double end) { cumulativeUpdateTime_ += GetDelta(start, end); }
    void LateUpdateEnd(double start, double end) { cumulativeLateUpdateTime_ += GetDelta(start, end); }
    void PreRenderEnd(double start, double end) { cumulativePreRenderTime_ += GetDelta(start, end); }
    void PostRenderEnd(double start, double end) { cumulativePostRenderTime_ += GetDelta(start, end); }

    void Start() override;
    void Update() override;

private:
    void EndPeriod(float now);

    Json nextData_ = Json::object();
    int framesInThisMeasurePeriod_ = 0;
    int frames_ = 0;
    float secondsAtMeasurementStart_ = 0;
    float gameSecondsAtMeasurementStart_ = 0;
    float lastMeasurePeriodEnd_ = 0;
    Histogram framesDictH_;
    Histogram framesDictL_;
    double cumulativeUpdateTime_ = 0;
    double cumulativeLateUpdateTime_ = 0;
    double cumulativeFrameEndTime_ = 0;
    double cumulativePreRenderTime_ = 0;
    double cumulativePostRenderTime_ = 0;
};
