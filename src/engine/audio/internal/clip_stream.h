#pragma once

#include <AL/al.h>

#include <cstdint>
#include <memory>

#include "engine/audio/internal/clip_data.h"

/// Feeds a long clip to an OpenAL source piece by piece, so that only a second of it is in memory.
class ClipStream {
public:
    /// `fromSec` counts in the direction of play.
    ClipStream(ALuint source, std::shared_ptr<const ClipData> clip, bool backwards, double fromSec);

    /// Replaces the pieces that have been played, and starts the source if it had run dry.
    void Refill(bool loop);
    /// Stops the source and frees its pieces.
    void Close();

private:
    void DropPlayed();
    void QueueNext();

    ALuint source_;
    std::shared_ptr<const ClipData> clip_;
    bool backwards_;
    std::int64_t nextFrame_;
    int queued_ = 0;
};

/// A new OpenAL buffer with those frames of the clip; see `ClipData::Read`.
ALuint MakeBuffer(const ClipData& clip, std::int64_t first, std::int64_t count, bool backwards);
