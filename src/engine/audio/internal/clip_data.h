#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

/// A clip of 16-bit samples, mono or interleaved stereo. A long one stays in its file.
struct ClipData {
    int channels = 1;
    /// Frames a second.
    int rate = 1;
    std::int64_t frames = 0;
    /// Of a short clip.
    std::vector<std::int16_t> samples;
    /// Of a long clip: its file, and where in that the samples begin.
    std::unique_ptr<std::istream> file;
    std::streamoff samplesAt = 0;

    double Seconds() const { return static_cast<double>(frames) / rate; }
    bool IsStreamed() const { return file != nullptr; }
    /// `count` frames in the order of play, `first` counted in that order too. OpenAL takes no negative
    /// pitch.
    std::vector<std::int16_t> Read(std::int64_t first, std::int64_t count, bool backwards) const;
};

/// The clips read so far.
namespace ClipCache {

/// Null when the clip is missing or unreadable, which is logged once.
std::shared_ptr<const ClipData> Get(const std::string& name);
void Clear();

}  // namespace ClipCache
