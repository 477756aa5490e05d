/*
 * Keeps a source's position by the engine's clock and makes a mixer voice follow it. Play and
 * Resume begin the voice through SyncVoice, Update moves the position and ends a clip that has run
 * out, and LateUpdate passes on the fields. The position moves on without a voice too, and
 * SyncVoice starts one at the right point as soon as there is a mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/internal/clip_data.h"
#include "engine/audio/internal/mixer.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace {

Vec2 ListenerPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetObject().Position() : Vec2(0);
}

VoiceSettings SettingsOf(const AudioSource& source) {
    VoiceSettings settings{.gain = Clamp01(source.volume) * Audio::GroupVolume(source.output),
                           .pitch = std::abs(source.pitch),
                           .loop = source.loop};
    if (!source.spatial) return settings;

    const Vec2 offset = source.GetObject().Position() - ListenerPosition();
    const float distance = glm::length(offset);
    if (distance > source.minDistance) {
        // With distances of 1 and 500, a sound 250.5 away keeps (500 - 250.5) / 499 = 0.5 of its
        // gain.
        settings.gain *= Clamp01((source.maxDistance - distance) / (source.maxDistance - source.minDistance));
    }
    // Measured against the far distance, so that a sound beside the hero is not heard by one ear alone.
    settings.pan = std::clamp(offset.x / source.maxDistance, -1.0f, 1.0f);
    return settings;
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(double fromSec) {
    Stop();
    playing_ = ClipCache::Get(clip.Name());
    if (!playing_ || !IsActiveAndEnabled()) return;
    backwards_ = pitch < 0;
    // A clip played backwards runs from here down to 0, so at pitch -1 Play(3) lasts three
    // seconds.
    position_ = std::clamp(fromSec, 0.0, playing_->Seconds());
    // Resume goes on only from a pause.
    state_ = State::Paused;
    Resume();
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0;
    voice_.reset();
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    voice_.reset();
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    startFrame_ = Time::FrameCount();
    SyncVoice();
}

void AudioSource::Update() {
    // This frame's time passed before a sound that began in it.
    if (!IsPlaying() || startFrame_ == Time::FrameCount()) return;

    const double length = playing_->Seconds();
    const double step = Time::UnscaledDelta() * std::abs(pitch);
    position_ += backwards_ ? -step : step;
    if (loop) {
        // In a clip of 2 seconds, 2.5 wraps to 0.5, and -0.5 on the way back wraps to 1.5.
        position_ -= length * std::floor(position_ / length);
    } else if (backwards_ ? position_ <= 0 : position_ >= length) {
        // Stop would cut off whatever the output has yet to play, so the voice gets its last
        // settings and is handed to the mixer.
        SyncVoice();
        if (Mixer* mixer = Mixer::Current()) mixer->RingOut(std::move(voice_));
        Stop();
    }
}

void AudioSource::LateUpdate() {
    if (IsPlaying()) SyncVoice();
}

void AudioSource::SyncVoice() {
    if (voice_ && voice_->IsConnected()) {
        voice_->Apply(SettingsOf(*this));
    } else if (Mixer* mixer = Mixer::Current()) {
        const double length = playing_->Seconds();
        // The mixer counts in the direction of play: backwards at 1 in a clip of 4 seconds, 3 have
        // been played.
        const double played = backwards_ ? length - position_ : position_;
        if (played < length) voice_ = mixer->Start(playing_, backwards_, played, SettingsOf(*this));
    }
}
