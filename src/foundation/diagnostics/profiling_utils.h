#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/diagnostics/section_descriptor.h"

struct SectionProfiler;

/// Keeps a profiling section open until it ends.
class [[nodiscard]] ProfileScope {
public:
    explicit ProfileScope(std::shared_ptr<SectionProfiler> section) : section_(std::move(section)) {}
    ProfileScope(ProfileScope&&) noexcept = default;
    ~ProfileScope() { Dispose(); }

    /// Ends the section now, once.
    void Dispose() noexcept;

private:
    std::shared_ptr<SectionProfiler> section_;
};

/// A scope that measures nothing.
class DummyProfiler final : public ProfileScope {
public:
    DummyProfiler() : ProfileScope(nullptr) {}
};

/// Measures named stretches of work. It never fails its caller.
namespace ProfilingUtils {

/// Opens a section, on any thread: "<Class>.<Step>.Sync" for a synchronous step, a plain name for a span.
/// A positive `flushIntervalMs` cuts a main-thread section into samples of that length.
ProfileScope ProfileSection(const std::string& sectionName, bool enabled = true, int flushIntervalMs = 0);

/// Counts a frame into the open sections. Main thread only, once per frame.
void MarkFrame();

/// The statistics since the last flush by name; nothing when there are none. Main thread only.
std::optional<std::map<std::string, SectionDescriptor>> FlushSections();
/// One rich-text line per section name since start-up, the costliest first. Main thread only.
std::vector<std::string> GetAccumSections();
/// One rich-text line per main-thread section that spanned frames, the slowest first. Main thread only.
std::vector<std::string> GetAccumMultiFrameMainThreadSpans();

}  // namespace ProfilingUtils
