#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

enum class MusicState { Stopped = 0, Starting = 1, Playing = 2, Stopping = 3 };

/// One track of the music table; it goes by the name of its clip.
struct MusicConfig {
    /// Such as "lobby" or "game".
    std::string category = {};
    AudioClip clip = {};
    /// Seconds into the clip at which the track resumes.
    float lastPosition = 0;
    MusicState state = MusicState::Stopped;
};
