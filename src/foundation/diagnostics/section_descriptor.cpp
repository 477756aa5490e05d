/*
 * Derives averages, shares and display lines from the totals of one section name. Nothing derived
 * is stored, so the results follow the totals at the time of the call. Counts of 0 give 0
 * throughout, so a descriptor without inner frames can be printed and serialised too.
 */
#include "foundation/diagnostics/section_descriptor.h"

#include <fmt/format.h>

#include <cmath>

namespace {

/// Halves go to the even neighbour; nothing to divide by gives 0.
int RoundedRatio(float amount, int count) {
    // 25 over 10 gives 2, and 35 over 10 gives 4.
    return count == 0 ? 0 : static_cast<int>(std::lrint(amount / static_cast<float>(count)));
}

}  // namespace

int SectionDescriptor::avg_inner_frame_dur() const {
    return RoundedRatio(static_cast<float>(total_inner_dur_ms), inner_frames);
}

int SectionDescriptor::avg_outer_frame_dur() const {
    return RoundedRatio(static_cast<float>(total_outer_dur_ms), outer_frames);
}

float SectionDescriptor::InnerShare(int frames) const {
    // A fraction, not a percentage: 5 of 20 frames give 0.25.
    return inner_frames == 0 ? 0 : static_cast<float>(frames) / static_cast<float>(inner_frames);
}

std::string SectionDescriptor::SectionLine() const {
    // One sample needs no average, and the early return also keeps 0 from being the divisor below.
    // That division truncates: 200 ms over 3 samples show as 66 ms.
    if (samples <= 1) return fmt::format("[{}ms] <b>{}</b>", total_outer_dur_ms, name);
    return fmt::format("[{}ms / {} = {}ms] <b>{}</b>", total_outer_dur_ms, samples,
                       total_outer_dur_ms / samples, name);
}

std::string SectionDescriptor::SpanLine() const {
    // The shares overlap, because a slow frame is counted under each limit that it misses, so they
    // need not add up to 100. 3 of 8 frames give 38.
    const auto percent = [this](int frames) { return RoundedRatio(100.0f * frames, inner_frames); };
    // The leading rate comes from the average that is already rounded: 50 ms over 3 frames average
    // 17 ms, which gives 59 fps and not 60.
    return fmt::format(
        "[<b>{}</b>fps] <b>{}</b> (<b>{}</b>%<10fps, <b>{}</b>%<20fps, <b>{}</b>%<30fps, <b>{}</b>%<40fps, "
        "<b>{}</b>%<50fps, <b>{}</b>ms = <b>{}</b>fr * <b>{}</b>ms, longest frame: <b>{}</b>ms, "
        "<b>{}</b> samples, <b>{}</b> inner frames)",
        RoundedRatio(1000, avg_inner_frame_dur()), name, percent(InnerFramesWithFpsBelow10),
        percent(InnerFramesWithFpsBelow20), percent(InnerFramesWithFpsBelow30),
        percent(InnerFramesWithFpsBelow40), percent(InnerFramesWithFpsBelow50), total_outer_dur_ms,
        outer_frames, avg_outer_frame_dur(), longest_inner_frame_ms, samples, inner_frames);
}

void to_json(Json& json, const SectionDescriptor& section) {
    // The totals go out beside the averages, since averages alone cannot be merged: 10 ms over 1
    // frame and 60 ms over 3 make 17.5 ms per frame, not 15.
    json = {
        {"name", section.name},
        {"samples", section.samples},
        {"outer_frames", section.outer_frames},
        {"total_outer_dur_ms", section.total_outer_dur_ms},
        {"is_main_thread", section.is_main_thread},
        {"is_multi_frame", section.is_multi_frame},
        {"longest_inner_frame_ms", section.longest_inner_frame_ms},
        {"inner_frames", section.inner_frames},
        {"total_inner_dur_ms", section.total_inner_dur_ms},
        {"avg_inner_frame_dur", section.avg_inner_frame_dur()},
        {"avg_outer_frame_dur", section.avg_outer_frame_dur()},
        {"inner_fps_below_10", section.inner_fps_below_10()},
        {"inner_fps_below_20", section.inner_fps_below_20()},
        {"inner_fps_below_30", section.inner_fps_below_30()},
        {"inner_fps_below_40", section.inner_fps_below_40()},
        {"inner_fps_below_50", section.inner_fps_below_50()},
    };
}
