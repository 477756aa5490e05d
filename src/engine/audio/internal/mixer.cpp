/*
 * Opens an OpenAL output, on a device or for rendering into memory, and plays clips on it as
 * voices with one source each. Start gives a short clip a whole buffer, shared with later voices,
 * and a long one a ClipStream, which Voice::Apply must keep refilling. A voice given to RingOut
 * gets no more calls to Apply and is dropped by a later Start once it has ended. Voices hold the
 * mixer weakly and make no OpenAL calls when IsConnected is false.
 */
#include "engine/audio/internal/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

/// OpenAL's stereo speakers stand this far to either side.
constexpr float kSpeakerAngle = std::numbers::pi_v<float> / 6;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

Voice::~Voice() {
    if (!IsConnected()) return;
    // The stream's buffers are taken off through the source, so this comes before the source is
    // deleted.
    if (stream_) stream_->Close();
    alDeleteSources(1, &source_);
}

bool Voice::HasEnded() const {
    // A voice that is no longer connected counts as ended.
    ALint state = AL_STOPPED;
    if (IsConnected()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void Voice::Apply(const VoiceSettings& settings) {
    if (!IsConnected()) return;
    const float angle = settings.pan * kSpeakerAngle;
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // Pan 1 is 30 degrees to the right, at (0.5, 0, -0.87), and pan 0 is straight ahead at (0, 0,
    // -1).
    alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    if (stream_) {
        // A stream loops by queueing the clip's start again; AL_LOOPING would repeat the queued
        // pieces instead.
        stream_->Refill(settings.loop);
    } else {
        alSourcei(source_, AL_LOOPING, settings.loop);
    }
}

void Mixer::QuietLibraries() {
    // Each library reports every device that it tries and cannot open: a dozen lines on a machine without
    // sound, where the game says so in one of its own. Whoever sets OpenAL's log wants them all.
    if (std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) return;
    // Has to be set before OpenAL starts up and reads it, which is why Audio::Open calls this
    // ahead of the opening thread.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
}

std::shared_ptr<Mixer> Mixer::OpenDevice() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Create(alcOpenDevice(nullptr), attributes);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback(int rate) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
    return Create(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::shared_ptr<Mixer> Mixer::Create(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The current context belongs to the whole process, so setting it on the opening thread serves
    // the main thread too.
    alcMakeContextCurrent(context);
    // The sources work out their own roll-off, so that stereo clips have one too.
    alDistanceModel(AL_NONE);
    return std::make_shared<Mixer>(device, context);
}

Mixer::~Mixer() {
    // The context takes its sources with it, and the device its buffers.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<Voice> Mixer::Start(const std::shared_ptr<const ClipData>& clip, bool backwards,
                                    double fromSec, const VoiceSettings& settings) {
    // Comes first, so that sources which have ended are free for the new voice.
    std::erase_if(ringing_, [](const auto& voice) { return voice->HasEnded(); });
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL has no source left. The caller gets no voice, and AudioSource asks again at its next
    // LateUpdate.
    if (source == 0) return nullptr;

    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, clip->channels == 2);
    std::optional<ClipStream> stream;
    if (clip->IsStreamed()) stream.emplace(source, clip, backwards, fromSec);
    auto voice = std::make_unique<Voice>(weak_from_this(), source, std::move(stream));
    // Comes before the sound starts, so that its first samples have the right gain. For a stream,
    // this call also queues the first pieces and starts the source.
    voice->Apply(settings);
    if (!clip->IsStreamed()) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip, backwards)));
        // The offset counts within the attached buffer, so it is set after that.
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(fromSec));
        alSourcePlay(source);
    }
    return voice;
}

void Mixer::RingOut(std::unique_ptr<Voice> voice) {
    if (voice) ringing_.push_back(std::move(voice));
}

void Mixer::SetMuted(bool muted) {
    alListenerf(AL_GAIN, muted ? 0 : 1);
}

void Mixer::Render(std::span<float> samples) {
    // OpenAL counts frames of two floats: 200 floats are 100 frames.
    alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

ALuint Mixer::BufferOf(const std::shared_ptr<const ClipData>& clip, bool backwards) {
    // The direction is part of the key because the samples of a backwards buffer are in another
    // order.
    const auto [entry, isNew] = buffers_.try_emplace({clip, backwards});
    if (isNew) entry->second = MakeBuffer(*clip, 0, clip->frames, backwards);
    return entry->second;
}
