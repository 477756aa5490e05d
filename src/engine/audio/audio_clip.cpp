/*
 * Works out a clip's length, loading the clip if need be.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/internal/clip_data.h"

double AudioClip::Length() const {
    const auto data = ClipCache::Get(name_);
    return data ? data->Seconds() : 0;
}
