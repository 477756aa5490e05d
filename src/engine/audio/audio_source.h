#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

struct ClipData;
class Voice;

/// Plays one clip at a time, on unscaled time. Changes to the fields are heard from the end of the frame.
class AudioSource final : public Component {
public:
    /// Taken up by the next `Play`.
    AudioClip clip;
    /// From 0 to 1.
    float volume = 1;
    /// A factor on speed and frequency. One that is negative at `Play` runs the clip backwards.
    float pitch = 1;
    bool loop = false;
    MixerGroup output = MixerGroup::Sounds;
    /// Whether the sound comes from the object's place, as heard from the main camera.
    bool spatial = false;
    /// A spatial sound fades linearly from full at the first distance to nothing at the second; world units.
    float minDistance = 1;
    float maxDistance = 500;

    AudioSource();
    ~AudioSource() override;

    /// Starts the clip `fromSec` into it. A disabled source, or one without a readable clip, stays stopped.
    void Play(double fromSec = 0);
    void Stop();
    void Pause();
    /// Goes on from where `Pause` left off.
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the clip; 0 when stopped.
    double Position() const { return position_; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    /// Brings what is heard into line with the fields.
    void SyncVoice();

    State state_ = State::Stopped;
    std::shared_ptr<const ClipData> playing_;
    bool backwards_ = false;
    double position_ = 0;
    std::int64_t startFrame_ = 0;
    std::unique_ptr<Voice> voice_;
};
