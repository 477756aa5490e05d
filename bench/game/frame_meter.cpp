/*
 * Cuts the run into frames at each frame-start event: the processor time of the thread since the
 * last cut goes to the series of the screen named at that moment. Building the draw list counts
 * towards the cost, the bookkeeping after it does not.
 */
#include "frame_meter.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "process_facts.h"

double FrameSeries::PercentileMs(double percent) const {
    std::vector<double> sorted = costsMs;
    std::ranges::sort(sorted);
    // The index is cut down, not rounded: of 10 costs, 99 gives 8.91 and so the ninth smallest.
    return sorted.at(static_cast<std::size_t>(static_cast<double>(sorted.size() - 1) * percent / 100));
}

FrameMeter::FrameMeter(std::function<std::string()> screenName)
    : screenName_(std::move(screenName)), frameStartMs_(ProcessFacts::ThreadCpuMs()) {
    Engine::OnFrameStart().Subscribe(*this, [this] { FinishFrame(); });
}

FrameSeries& FrameMeter::Series(const std::string& name) {
    const auto found = std::ranges::find(series_, name, &FrameSeries::name);
    // A new name may move the vector's elements, which ends earlier references.
    return found != series_.end() ? *found : series_.emplace_back(FrameSeries{.name = name});
}

void FrameMeter::FinishFrame() {
    batch_.Begin();
    Engine::PaintFrame(batch_);
    batch_.End();
    const double costMs = ProcessFacts::ThreadCpuMs() - frameStartMs_;

    FrameSeries& series = Series(screenName_());
    series.costsMs.push_back(costMs);
    series.mostDrawCalls = std::max(series.mostDrawCalls, batch_.DrawCalls());
    frameStartMs_ = ProcessFacts::ThreadCpuMs();
}
