/*
 * Counts frames for at least half a second, then writes their average rate and the longest frame
 * to its object's label and starts again.
 */
#include "ui/devpanel/frame_rate_readout.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/core/time.h"

namespace {

constexpr float kPeriodSec = 0.5f;

}  // namespace

void FrameRateReadout::Update() {
    ++frames_;
    elapsedSec_ += Time::UnscaledDelta();
    longestSec_ = std::max(longestSec_, Time::UnscaledDelta());
    if (elapsedSec_ < kPeriodSec) return;

    // Thirty frames in 0.5 s read as 60 fps.
    GetObject().Get<Label>().text = fmt::format(
        "{:.0f} fps, worst {:.1f} ms", static_cast<float>(frames_) / elapsedSec_, longestSec_ * 1000);
    frames_ = 0;
    elapsedSec_ = 0;
    longestSec_ = 0;
}
