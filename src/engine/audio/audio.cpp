/*
 * Owns the current mixer and the volumes of the groups. For a device, Open starts the work on
 * another thread and keeps a future; Mixer::Current checks that future without blocking and takes
 * the mixer over once it is there. Until then, or when no device is found, Current returns null
 * and its callers do without.
 */
#include "engine/audio/audio.h"

#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

#include "engine/audio/internal/clip_data.h"
#include "engine/audio/internal/mixer.h"
#include "engine/core/log.h"

namespace {

Audio::Output currentOutput = Audio::Output::None;
std::shared_ptr<Mixer> mixer;
std::future<std::shared_ptr<Mixer>> opening;
std::array<float, 2> groupVolumes = {1, 1};

}  // namespace

Mixer* Mixer::Current() {
    // The future is no longer valid after get, so the message below appears once for each opening.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        mixer = opening.get();
        if (!mixer) Log::Info("No sound device was found; the game runs silently.");
    }
    return mixer.get();
}

namespace Audio {

void Open(Output output) {
    // Waits for an opening still under way and closes its mixer at once.
    if (opening.valid()) opening.get();
    // The old mixer must go first: its destructor leaves no OpenAL context current.
    mixer.reset();
    currentOutput = output;
    if (output == Output::Device) {
        Mixer::QuietLibraries();
        // A sound server can take many frames to answer, and the worker thread is for saves that must not
        // wait.
        opening = std::async(std::launch::async, Mixer::OpenDevice);
    }
    if (output == Output::Loopback) mixer = Mixer::OpenLoopback(kLoopbackRate);
}

std::vector<float> Render(int frames) {
    if (currentOutput != Output::Loopback || !mixer)
        throw std::logic_error("The loopback output is not open");
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    mixer->Render(samples);
    return samples;
}

float GroupVolume(MixerGroup group) {
    return groupVolumes.at(static_cast<size_t>(group));
}

void SetGroupVolume(MixerGroup group, float volume) {
    groupVolumes.at(static_cast<size_t>(group)) = volume;
}

void SetMuted(bool muted) {
    if (Mixer::Current()) mixer->SetMuted(muted);
}

void Shutdown() {
    Open(Output::None);
    ClipCache::Clear();
}

}  // namespace Audio
