#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A decoded clip: 16-bit samples, mono or interleaved stereo.
struct ClipData {
    std::vector<std::int16_t> samples;
    int channels = 1;
    /// Frames a second.
    int rate = 1;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

/// The clips read so far.
namespace ClipCache {

/// Null when the clip is missing or unreadable, which is logged once.
std::shared_ptr<const ClipData> Get(const std::string& name);
void Clear();

}  // namespace ClipCache
