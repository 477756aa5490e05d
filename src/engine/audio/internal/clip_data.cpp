#include "engine/audio/internal/clip_data.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace ClipCache {
namespace {

std::map<std::string, std::shared_ptr<const ClipData>> clips;

ClipData DecodeWav(const std::string& bytes) {
    SDL_AudioSpec format;
    Uint8* raw = nullptr;
    Uint32 rawSize = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &raw,
                        &rawSize)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> rawOwner(raw, SDL_FreeWAV);

    ClipData clip{.channels = std::min<int>(format.channels, 2), .rate = format.freq};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS,
                           static_cast<Uint8>(clip.channels), format.freq),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), raw, static_cast<int>(rawSize)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    const int size = SDL_AudioStreamAvailable(converter.get());
    if (size <= 0) throw std::runtime_error("it has no samples");
    clip.samples.resize(static_cast<size_t>(size) / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), clip.samples.data(), size);
    return clip;
}

std::shared_ptr<const ClipData> Load(const std::string& name) {
    const std::string path = "audio/" + name + ".wav";
    try {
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
    if (isNew) entry->second = Load(name);
    return entry->second;
}

void Clear() {
    clips.clear();
}

}  // namespace ClipCache
