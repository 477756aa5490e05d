/*
 * Keeps an OpenAL source supplied with short buffers cut from a long clip. Refill deletes the
 * played ones, queues new ones and starts the source if it is not playing. It has to be called
 * again before the queue runs out, or there is a gap in the sound.
 */
#include "engine/audio/internal/clip_stream.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr double kPieceSec = 0.25;
// At 0.25 seconds each, these last one second at pitch 1 and half a second at pitch 2.
constexpr int kQueuedPieces = 4;

ALint Ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

ClipStream::ClipStream(ALuint source, std::shared_ptr<const ClipData> clip, bool backwards, double fromSec)
    : source_(source),
      clip_(std::move(clip)),
      backwards_(backwards),
      nextFrame_(std::min(static_cast<std::int64_t>(fromSec * clip_->rate), clip_->frames)) {}

void ClipStream::Refill(bool loop) {
    // Asked first: a source that stops after this still holds played pieces, and would repeat them.
    const bool isPlaying = Ask(source_, AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayed();
    while (queued_ < kQueuedPieces && (loop || nextFrame_ < clip_->frames)) QueueNext();
    // This is also what starts a new source for the first time.
    if (!isPlaying && queued_ > 0) alSourcePlay(source_);
}

void ClipStream::Close() {
    // Stopping marks all the queued buffers as processed, so that DropPlayed can take every one
    // off.
    alSourceStop(source_);
    DropPlayed();
}

void ClipStream::DropPlayed() {
    for (int played = Ask(source_, AL_BUFFERS_PROCESSED); played > 0; --played, --queued_) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void ClipStream::QueueNext() {
    // A loop that has reached the end goes back to 0. At a rate of 44,100 a piece has 11,025
    // frames, or fewer at the end of the clip.
    nextFrame_ %= clip_->frames;
    const auto count =
        std::min(static_cast<std::int64_t>(kPieceSec * clip_->rate), clip_->frames - nextFrame_);
    const ALuint buffer = MakeBuffer(*clip_, nextFrame_, count, backwards_);
    alSourceQueueBuffers(source_, 1, &buffer);
    nextFrame_ += count;
    ++queued_;
}

ALuint MakeBuffer(const ClipData& clip, std::int64_t first, std::int64_t count, bool backwards) {
    const std::vector<std::int16_t> samples = clip.Read(first, count, backwards);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.rate);
    return buffer;
}
