/*
 * Gathers frame counts, phase times and two histograms of frame rates, and hands them out as JSON.
 * `Update` closes a period once it has run its length and stores its summary; `GetData` returns
 * that stored summary again and again until the next one replaces it. The histograms follow the
 * calls of `GetData` instead, which empties them, so they can cover more or less than one period.
 */
#include "foundation/diagnostics/fps_service.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/time/game_clock.h"
#include "platform/number_text.h"

namespace {

constexpr int kFineStep = 5;
constexpr int kCoarseStep = 10;
constexpr float kShortestFrameSec = 1e-6f;

Json ToJson(const FPSService::Histogram& histogram) {
    Json json = {{"total", 0}};
    int total = 0;
    for (const auto& [fps, frames] : histogram) {
        json[std::to_string(fps)] = frames;
        total += frames;
    }
    json["total"] = total;
    return json;
}

}  // namespace

Json FPSService::GetData() {
    Json data = nextData_;
    // The exchange leaves an empty histogram behind, so a frame is reported once. Before the first
    // period ends, the result holds the histograms alone.
    data["framesH"] = ToJson(std::exchange(framesDictH_, {}));
    data["framesL"] = ToJson(std::exchange(framesDictL_, {}));
    return data;
}

void FPSService::CountFrames(Histogram& framesDict, int chunk) {
    const float frameSec = Time::UnscaledDelta();
    const float fps = frameSec < kShortestFrameSec ? 0 : 1 / frameSec;
    // At 57 fps a chunk of 5 gives 55 (11.4 rounds to 11), and a chunk of 10 gives 60 (5.7 rounds
    // to 6).
    ++framesDict[chunk * static_cast<int>(std::lround(fps / static_cast<float>(chunk)))];
}

void FPSService::Start() {
    secondsAtMeasurementStart_ = lastMeasurePeriodEnd_ = static_cast<float>(Time::Realtime());
    gameSecondsAtMeasurementStart_ = GameClock::instance().GameTime();
    framesDictH_.clear();
    framesDictL_.clear();
}

void FPSService::Update() {
    ++framesInThisMeasurePeriod_;
    ++frames_;
    const auto now = static_cast<float>(Time::Realtime());
    if (now - lastMeasurePeriodEnd_ > FpsMeasurePeriodSeconds) EndPeriod(now);
    CountFrames(framesDictH_, kFineStep);
    CountFrames(framesDictL_, kCoarseStep);
    ProfilingUtils::MarkFrame();
}

void FPSService::EndPeriod(float now) {
    using NumberText::Widen;
    // The next period starts now and not at the planned end, so a late frame does not shorten it.
    const float elapsed = now - std::exchange(lastMeasurePeriodEnd_, now);
    // The average below divides by the nominal period and the last period's rate by the real one:
    // 300 frames in 5.5 s give 60 and about 54.5.
    const auto frames = static_cast<float>(std::exchange(framesInThisMeasurePeriod_, 0));
    nextData_ = {
        {"fps_avg", static_cast<int>(frames / FpsMeasurePeriodSeconds)},
        {"fps_duration", Widen(FpsMeasurePeriodSeconds)},
        {"last_period_fps", Widen(frames / elapsed)},
        {"last_period_seconds", Widen(elapsed)},
        {"total_frames", frames_},
        {"total_seconds", Widen(now - secondsAtMeasurementStart_)},
        {"total_game_seconds", Widen(GameClock::instance().GameTime() - gameSecondsAtMeasurementStart_)},
        {"cumulative_update_time", cumulativeUpdateTime_},
        {"cumulative_late_update_time", cumulativeLateUpdateTime_},
        {"cumulative_pre_render_time", cumulativePreRenderTime_},
        {"cumulative_post_render_time", cumulativePostRenderTime_},
        {"cumulative_frame_end_time", cumulativeFrameEndTime_},
    };
}
