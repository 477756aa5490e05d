/*
 * Measures named sections of work and sums their samples by name. `ProfileSection` opens a section
 * that its `ProfileScope` owns; `MarkFrame` adds frame lengths to the open main-thread sections,
 * and ending the scope records the last sample. Each sample goes into two lists: one that
 * `FlushSections` empties, and one that keeps growing for the panel's pages. Sections of worker
 * threads get no frame marks, and so have no inner frames.
 */
#include "foundation/diagnostics/profiling_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/core/time.h"
#include "foundation/async/async_utils.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/time/time_utils.h"

/// One open section.
struct SectionProfiler {
    /// What the frames inside the current sample were like.
    struct Counters {
        int LongestFrameMs = 0;
        int FramesWithFpsBelow50 = 0;
        int FramesWithFpsBelow40 = 0;
        int FramesWithFpsBelow30 = 0;
        int FramesWithFpsBelow20 = 0;
        int FramesWithFpsBelow10 = 0;
        int InnerFrames = 0;
        int TotalInnerDurationMs = 0;

        void CountFrame(int lengthMs) {
            ++InnerFrames;
            TotalInnerDurationMs += lengthMs;
            LongestFrameMs = std::max(LongestFrameMs, lengthMs);
            // The limits are whole milliseconds (20, 25, 33, 50 and 100) and they nest: a frame of
            // 60 ms counts as below 50, 40, 30 and 20, but not below 10. One of exactly 20 ms
            // counts nowhere.
            FramesWithFpsBelow50 += lengthMs > 1000 / 50;
            FramesWithFpsBelow40 += lengthMs > 1000 / 40;
            FramesWithFpsBelow30 += lengthMs > 1000 / 30;
            FramesWithFpsBelow20 += lengthMs > 1000 / 20;
            FramesWithFpsBelow10 += lengthMs > 1000 / 10;
        }
    };

    std::string Name;
    bool StartedOnMainThread = false;
    // 0 leaves the section whole until it ends.
    int FlushIntervalMs = 0;
    /// -1 off the main thread.
    int StartFrame = -1;
    int64_t StartUnixTimeMs = 0;
    Counters counters = {};
    /// -1 before the first mark.
    int LastMarkedFrame = -1;
    // Held back until the next mark, which counts it.
    int LastMarkedFrameDurationMs = 0;
};

namespace ProfilingUtils {
namespace {

/// Descriptors in the order in which their names first ended.
using Descriptors = std::vector<SectionDescriptor>;

struct ThreadStatistics {
    Descriptors sinceFlush;
    Descriptors accumulated;
};

// One lock guards all of it, because a worker may end a section that the main thread opened.
std::mutex sectionsLock;
// Plain pointers that own nothing: a section must be taken out before its scope lets go of it.
std::vector<SectionProfiler*> activeMainThreadSectionProfilers;
ThreadStatistics mainThreadSections;
ThreadStatistics workerSections;
// Touched by `MarkFrame` outside the lock, which is why that must stay on one thread.
double lastFrameRealtimeSinceStartup = 0;

void UpsertSectionDescriptor(Descriptors& profilers, const SectionProfiler& section, int durationMs,
                             int frames) {
    // A linear search by name. A new name goes to the end, which keeps the order that the sort
    // later uses for equal costs.
    auto found = std::ranges::find(profilers, section.Name, &SectionDescriptor::name);
    SectionDescriptor& descriptor = found != profilers.end() ? *found : profilers.emplace_back();
    const SectionProfiler::Counters& inner = section.counters;
    descriptor.name = section.Name;
    ++descriptor.samples;
    descriptor.outer_frames += frames;
    descriptor.total_outer_dur_ms += durationMs;
    descriptor.is_main_thread = section.StartedOnMainThread;
    // Once one sample has spanned several frames, the flag stays set for the name.
    descriptor.is_multi_frame |= frames > 1;
    descriptor.longest_inner_frame_ms = std::max(descriptor.longest_inner_frame_ms, inner.LongestFrameMs);
    descriptor.inner_frames += inner.InnerFrames;
    descriptor.total_inner_dur_ms += inner.TotalInnerDurationMs;
    descriptor.InnerFramesWithFpsBelow50 += inner.FramesWithFpsBelow50;
    descriptor.InnerFramesWithFpsBelow40 += inner.FramesWithFpsBelow40;
    descriptor.InnerFramesWithFpsBelow30 += inner.FramesWithFpsBelow30;
    descriptor.InnerFramesWithFpsBelow20 += inner.FramesWithFpsBelow20;
    descriptor.InnerFramesWithFpsBelow10 += inner.FramesWithFpsBelow10;
}

/// Records the section's current sample and starts the next. The caller holds the lock.
void CutSample(SectionProfiler& section, int64_t nowUnixTimeMs, int endFrame) {
    const int durationMs = static_cast<int>(nowUnixTimeMs - section.StartUnixTimeMs);
    // The end frame is exclusive. A section opened in frame 10, cut in frame 70 and ended in frame
    // 75 gives 60 and then 6 frames, so none is counted twice.
    const int frames = endFrame - section.StartFrame;
    ThreadStatistics& statistics = section.StartedOnMainThread ? mainThreadSections : workerSections;
    UpsertSectionDescriptor(statistics.sinceFlush, section, durationMs, frames);
    UpsertSectionDescriptor(statistics.accumulated, section, durationMs, frames);
    section.StartFrame = endFrame;
    section.StartUnixTimeMs = nowUnixTimeMs;
    section.counters = {};
}

int FrameOrNone(bool onMainThread) {
    return onMainThread ? Time::FrameCount() : -1;
}

void MarkSectionEnded(SectionProfiler& section) {
    std::unique_lock lock(sectionsLock);
    // Comes before the thread check, so that a section ended on the wrong thread leaves no
    // dangling pointer behind for `MarkFrame`.
    std::erase(activeMainThreadSectionProfilers, &section);
    const bool onMainThread = AsyncUtils::IsMainThread();
    if (onMainThread == section.StartedOnMainThread) {
        // The added 1 includes the frame in which the section ends: opened and ended in frame 10,
        // it has 1 frame. On a worker both ends start from -1, which also gives 1.
        CutSample(section, TimeUtils::UnixTimeMs(), FrameOrNone(onMainThread) + 1);
        return;
    }
    lock.unlock();  // reporting an error opens sections of its own
    DebugX::LogError("Section '" + section.Name +
                     "' starts and ends on different threads, it will not be logged");
}

ProfileScope OpenSection(const std::string& sectionName, int flushIntervalMs) {
    DebugX::AssertSet("MainThreadId");
    const bool onMainThread = AsyncUtils::IsMainThread();
    auto section = std::make_shared<SectionProfiler>(SectionProfiler{
        .Name = onMainThread ? sectionName : sectionName + ".wf",
        .StartedOnMainThread = onMainThread,
        .FlushIntervalMs = flushIntervalMs,
        .StartFrame = FrameOrNone(onMainThread),
        .StartUnixTimeMs = TimeUtils::UnixTimeMs(),
    });
    if (onMainThread) {
        const std::lock_guard lock(sectionsLock);
        // Only main-thread sections are listed, so nothing would ever cut a worker's section;
        // hence the warning below.
        activeMainThreadSectionProfilers.push_back(section.get());
    } else if (flushIntervalMs != 0) {
        DebugX::LogWarning("Unable to set flushIntervalMs in a worker-tread profiler");
    }
    return ProfileScope(std::move(section));
}

template <class Cost>
std::vector<std::string> LinesByCost(Descriptors descriptors, Cost cost,
                                     std::string (SectionDescriptor::*line)() const) {
    // `cost` may point to a field or to a method without arguments, since the sort calls it as a
    // projection. The descriptors come by value, so sorting leaves the statistics in their own
    // order.
    std::ranges::stable_sort(descriptors, std::greater(), cost);
    std::vector<std::string> lines;
    for (const SectionDescriptor& descriptor : descriptors) lines.push_back((descriptor.*line)());
    return lines;
}

}  // namespace

ProfileScope ProfileSection(const std::string& sectionName, bool enabled, int flushIntervalMs) {
    if (!enabled) return DummyProfiler();
    try {
        return OpenSection(sectionName, flushIntervalMs);
    } catch (const std::exception& error) {
        DebugX::LogError(std::string("SpanDescriptor.ProfileSection() threw an error: ") + error.what());
        // The caller gets a scope with a null section, which ends without doing anything.
        return DummyProfiler();
    }
}

void MarkFrame() {
    const double realtime = TimeUtils::RealtimeSinceStartup();
    // Rounded to the nearest millisecond: 16.7 becomes 17. The first call measures from realtime
    // 0.
    const int frameMs = static_cast<int>(std::lrint((realtime - lastFrameRealtimeSinceStartup) * 1000));
    lastFrameRealtimeSinceStartup = realtime;
    const int frame = Time::FrameCount();
    const int64_t now = TimeUtils::UnixTimeMs();

    const std::lock_guard lock(sectionsLock);
    for (SectionProfiler* section : activeMainThreadSectionProfilers) {
        const bool cut =
            section->FlushIntervalMs > 0 && section->StartUnixTimeMs + section->FlushIntervalMs < now;
        // Cuts happen just at marks, so a sample outlasts its interval: one begun at 5000 with an
        // interval of 1000 is cut at the first mark from 6001 on.
        if (cut) CutSample(*section, now, frame);
        // The first mark has no held length to count. After a cut the start frame equals this
        // frame, so without `cut` the held length would be lost; it goes into the new sample.
        // Marked in frames 11, 12 and 13, a section counts the lengths stored at 11 and 12, and
        // the one stored at 13 is dropped if it ends there.
        if ((cut || frame != section->StartFrame) && section->LastMarkedFrame != -1) {
            section->counters.CountFrame(section->LastMarkedFrameDurationMs);
        }
        section->LastMarkedFrame = frame;
        section->LastMarkedFrameDurationMs = frameMs;
    }
}

std::optional<std::map<std::string, SectionDescriptor>> FlushSections() {
    const std::lock_guard lock(sectionsLock);
    std::map<std::string, SectionDescriptor> sections;
    for (Descriptors* fresh : {&mainThreadSections.sinceFlush, &workerSections.sinceFlush}) {
        for (const SectionDescriptor& descriptor : *fresh) sections[descriptor.name] = descriptor;
        fresh->clear();
    }
    if (sections.empty()) return std::nullopt;
    return sections;
}

std::vector<std::string> GetAccumSections() {
    const std::lock_guard lock(sectionsLock);
    Descriptors all = mainThreadSections.accumulated;
    all.insert(all.end(), workerSections.accumulated.begin(), workerSections.accumulated.end());
    return LinesByCost(std::move(all), &SectionDescriptor::total_outer_dur_ms,
                       &SectionDescriptor::SectionLine);
}

std::vector<std::string> GetAccumMultiFrameMainThreadSpans() {
    const std::lock_guard lock(sectionsLock);
    Descriptors spans = mainThreadSections.accumulated;
    // Without inner frames the average would be 0, so such a span has no frame rate to show.
    std::erase_if(
        spans, [](const SectionDescriptor& span) { return !span.is_multi_frame || span.inner_frames == 0; });
    return LinesByCost(std::move(spans), &SectionDescriptor::avg_inner_frame_dur,
                       &SectionDescriptor::SpanLine);
}

}  // namespace ProfilingUtils

void ProfileScope::Dispose() noexcept {
    // Emptying the member first makes a second call, such as the destructor's after an explicit
    // one, do nothing. The local pointer keeps the section alive until it has been unlisted.
    const std::shared_ptr<SectionProfiler> section = std::move(section_);
    if (!section) return;
    try {
        ProfilingUtils::MarkSectionEnded(*section);
    } catch (const std::exception& error) {
        DebugX::LogError(std::string("SectionProfiler.Dispose() threw an error: ") + error.what());
    }
}
