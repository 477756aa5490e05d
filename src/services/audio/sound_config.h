#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

class AudioSource;

/// One entry of the sound table.
struct SoundConfig {
    /// What the audio system knows about an entry that it plays.
    struct Playback {
        /// The entry's own source, or the pooled one that it last took and still holds.
        Ref<AudioSource> source;
        /// Ends the pending repeats.
        bool stopRequested = false;
    };

    std::string name = {};
    /// When unset, each play draws one of `clips`.
    AudioClip clip = {};
    bool ExtraSettings = true;
    std::vector<AudioClip> clips = {};
    float volume = 1;
    /// Width of the random spread, as a share of the volume.
    float volumeVariance = 0;
    float pitch = 1;
    /// Width of the random spread, as a share of the pitch.
    float pitchVariance = 0;
    /// A fixed transposition, in steps of the scale.
    int fulltones_offset = 0;
    bool PitchRandomSemiTones = false;
    bool PitchRandomFullTones = false;
    bool loop = false;
    /// Whether plays overlap, each on a pooled source, in place of cutting each other off.
    bool UsePooling2 = false;
    /// Not read: every sound goes to the audio system's group.
    MixerGroup mixerGroup = MixerGroup::Sounds;
    /// Made by the audio system, and shared with the repeats that are still to come.
    std::shared_ptr<Playback> playback = {};

    /// Plays the entry, even while sounds are switched off.
    void Play();
};

/// The earlier form of `SoundConfig`.
struct Sound {
    std::string name = {};
    AudioClip clip = {};
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1;
    float pitchVariance = 0.1f;
    bool loop = false;
    MixerGroup mixerGroup = MixerGroup::Sounds;
    Ref<AudioSource> source = {};
};
