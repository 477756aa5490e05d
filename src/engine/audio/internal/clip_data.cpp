/*
 * Loads WAV clips into a cache and hands out their samples as 16-bit frames in either direction.
 * Load first tries OpenStreamed, which reads just the header of a long plain file and keeps the
 * file open; otherwise DecodeWav converts the whole resource in memory. ClipData::Read hides the
 * difference from its callers. Reading a streamed clip moves the position of its one shared file,
 * so two reads of it must not overlap.
 */
#include "engine/audio/internal/clip_data.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/log.h"

std::vector<std::int16_t> ClipData::Read(std::int64_t first, std::int64_t count, bool backwards) const {
    // Backwards, frames 10 to 29 in order of play of a 100-frame clip are frames 70 to 89 of the
    // file, so start is 70, or sample 140 in stereo. The range is not checked: first + count must
    // stay within frames.
    const std::int64_t start = (backwards ? frames - first - count : first) * channels;
    std::vector<std::int16_t> part(static_cast<size_t>(count * channels));
    if (IsStreamed()) {
        // A read that ran into the end of the file leaves the stream failed, and it would not read
        // again until cleared. Samples that a short read does not fill stay 0, which is silence.
        file->clear();
        file->seekg(samplesAt + start * std::streamoff{sizeof(std::int16_t)});
        file->read(reinterpret_cast<char*>(part.data()),
                   std::ssize(part) * std::streamsize{sizeof(std::int16_t)});
    } else {
        std::copy_n(samples.begin() + start, part.size(), part.begin());
    }
    if (backwards) {
        // Reversing everything turns L1 R1 L2 R2 into R2 L2 R1 L1; the loop then swaps each frame
        // back to give L2 R2 L1 R1.
        std::ranges::reverse(part);
        for (auto frame = part.begin(); frame != part.end(); frame += channels)
            std::reverse(frame, frame + channels);
    }
    return part;
}

namespace ClipCache {
namespace {

constexpr double kShortestStreamSec = 5;

/// The start of a WAV file that holds nothing but its format and its samples.
struct PlainWavHeader {
    char riff[4];
    std::uint32_t riffSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char data[4];
    std::uint32_t dataSize;

    // Other files, such as those with a further chunk before the samples, with 8-bit samples or
    // with more than two channels, are left to DecodeWav.
    bool HoldsPlayableSamples() const {
        constexpr int kPcm = 1;
        return std::string_view(riff, 4) == "RIFF" && std::string_view(waveAndFormat, 8) == "WAVEfmt " &&
               std::string_view(data, 4) == "data" && encoding == kPcm && bitsPerSample == 16 &&
               (channels == 1 || channels == 2) && rate > 0;
    }
};
// OpenStreamed reads the file's bytes straight into the struct, which works only without padding
// and with the byte order of WAV files.
static_assert(sizeof(PlainWavHeader) == 44 && std::endian::native == std::endian::little);

std::map<std::string, std::shared_ptr<const ClipData>> clips;

ClipData DecodeWav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* raw = nullptr;
    Uint32 rawSize = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &raw,
                        &rawSize)) {
        throw std::runtime_error(SDL_GetError());
    }
    // Frees SDL's buffer on each way out, including the throws below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> rawOwner(raw, SDL_FreeWAV);

    // Six channels are mixed down to two, while mono stays mono. The rate is kept.
    ClipData clip{.channels = std::min<int>(format.channels, 2), .rate = format.freq};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(clip.channels), format.freq),
        SDL_FreeAudioStream);
    // Without the flush the converter could hold back its last samples, and the size asked for
    // below would miss them.
    if (!converter || SDL_AudioStreamPut(converter.get(), raw, static_cast<int>(rawSize)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    const int size = SDL_AudioStreamAvailable(converter.get());
    if (size <= 0) throw std::runtime_error("it has no samples");
    clip.samples.resize(static_cast<size_t>(size) / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), clip.samples.data(), size);
    clip.frames = std::ssize(clip.samples) / clip.channels;
    return clip;
}

/// Nothing for a clip that is short, or whose samples need converting.
std::optional<ClipData> OpenStreamed(const std::string& path) {
    std::unique_ptr<std::istream> file = Assets::Open(path);
    PlainWavHeader header{};
    if (!file || !file->read(reinterpret_cast<char*>(&header), sizeof header) ||
        !header.HoldsPlayableSamples())
        return std::nullopt;
    // In stereo, 1,764,000 bytes make 441,000 frames. At a rate of 44,100 that is ten seconds,
    // enough to be streamed.
    const std::int64_t frames = header.dataSize / sizeof(std::int16_t) / header.channels;
    if (frames < kShortestStreamSec * header.rate) return std::nullopt;
    return ClipData{.channels = header.channels,
                    .rate = header.rate,
                    .frames = frames,
                    .file = std::move(file),
                    .samplesAt = sizeof header};
}

std::shared_ptr<const ClipData> Load(const std::string& name) {
    const std::string path = "audio/" + name + ".wav";
    try {
        if (auto streamed = OpenStreamed(path)) return std::make_shared<ClipData>(std::move(*streamed));
        const std::optional<std::string> bytes = Assets::Read(path);
        if (!bytes) throw std::runtime_error("there is no such resource");
        return std::make_shared<ClipData>(DecodeWav(*bytes));
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("Cannot play {}: {}", path, failure.what()));
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const ClipData> Get(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto [entry, isNew] = clips.try_emplace(name);
    // A failed load leaves its null in the map, so the resource is not tried again until Clear.
    if (isNew) entry->second = Load(name);
    return entry->second;
}

void Clear() {
    // A source that is playing has its own share of the clip and keeps it.
    clips.clear();
}

}  // namespace ClipCache
