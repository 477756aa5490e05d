#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/internal/clip_data.h"
#include "engine/audio/internal/clip_stream.h"

class Mixer;

/// How a voice sounds at this moment.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    /// From -1 for left to 1 for right; only a mono clip follows it.
    float pan = 0;
    bool loop = false;
};

/// One sound that a mixer is playing. It stops when it is destroyed.
class Voice {
public:
    Voice(std::weak_ptr<Mixer> mixer, ALuint source, std::optional<ClipStream> stream)
        : mixer_(std::move(mixer)), source_(source), stream_(std::move(stream)) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// False once its mixer has closed.
    bool IsConnected() const { return !mixer_.expired(); }
    bool HasEnded() const;
    /// Due in every frame: it also keeps a long clip going.
    void Apply(const VoiceSettings& settings);

private:
    std::weak_ptr<Mixer> mixer_;
    ALuint source_;
    std::optional<ClipStream> stream_;
};

/// An open OpenAL device with its buffers. Only one exists at a time.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    /// Before the first device opens, on the main thread: keeps the sound libraries' own lines off the
    /// console, unless the player has asked for their log.
    static void QuietLibraries();
    /// Null when the machine has no sound device. May take long, and may run on any thread.
    static std::shared_ptr<Mixer> OpenDevice();
    static std::shared_ptr<Mixer> OpenLoopback(int rate);

    /// The mixer of the engine's output; null while there is none, or it is still opening.
    static Mixer* Current();

    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// `fromSec` counts in the direction of play. Null when the device has no voice to spare.
    std::unique_ptr<Voice> Start(const std::shared_ptr<const ClipData>& clip, bool backwards, double fromSec,
                                 const VoiceSettings& settings);
    /// Keeps a voice until it has ended: the device runs a little behind the engine's clock.
    void RingOut(std::unique_ptr<Voice> voice);

    void SetMuted(bool muted);
    /// For a loopback mixer: fills `samples` with interleaved stereo.
    void Render(std::span<float> samples);

private:
    static std::shared_ptr<Mixer> Create(ALCdevice* device, const ALCint* attributes);
    ALuint BufferOf(const std::shared_ptr<const ClipData>& clip, bool backwards);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::pair<std::shared_ptr<const ClipData>, bool>, ALuint> buffers_;
    std::vector<std::unique_ptr<Voice>> ringing_;
};
