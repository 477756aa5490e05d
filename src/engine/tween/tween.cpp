/*
 * Implements the handles through which tweens are set up and controlled. Copies of a handle share
 * one timeline, so a setter changes that timeline and returns another handle to it for chaining. A
 * sequence is built by placing steps at or relative to its present length, `loopSec`, which makes
 * the order of the append calls matter.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/internal/timeline.h"

namespace {

// The cast is unchecked: it needs the timeline of a non-empty `Sequence`, which that class's
// constructor creates.
detail::SequenceTimeline& AsSequence(const std::shared_ptr<detail::Timeline>& timeline) {
    return static_cast<detail::SequenceTimeline&>(*timeline);
}

}  // namespace

Tween::Tween(std::shared_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {
    // The frame loop gets its own share, so the tween plays on when the caller drops the handle.
    // Copying a handle does not register it again.
    detail::Autoplay(timeline_);
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (!IsActive()) return *this;
    timeline_->ease = ease;
    timeline_->overshoot = overshoot;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) timeline_->delaySec = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (!IsActive()) return *this;
    // Zero would leave no last loop to show; a negative number means endless.
    timeline_->loops = loops == 0 ? 1 : loops;
    timeline_->loopType = type;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (IsActive()) timeline_->unscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative() const {
    if (IsActive()) timeline_->relative = true;
    return *this;
}

Tween Tween::From() const {
    // Acts at once and fixes the start value, so `SetRelative` must be called before this. A
    // sequence ignores it.
    if (IsActive()) timeline_->SwapEnds();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive()) timeline_->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (IsActive()) timeline_->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (IsActive()) timeline_->paused = true;
}

void Tween::Play() const {
    if (IsActive()) timeline_->paused = false;
}

void Tween::Kill(Completion completion) const {
    // A copy, since a callback may overwrite this very handle.
    if (const auto timeline = timeline_) timeline->Kill(completion);
}

bool Tween::IsActive() const {
    return timeline_ && timeline_->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !timeline_->paused;
}

bool Tween::IsComplete() const {
    // Does not ask `IsActive`, because the answer must outlast the tween.
    return timeline_ && timeline_->IsComplete();
}

float Tween::Duration() const {
    return timeline_ ? timeline_->Duration() : 0;
}

Sequence::Sequence(const Object& owner) : Tween(std::make_shared<detail::SequenceTimeline>(owner.Id())) {}

Sequence Sequence::Append(const Tween& tween) const {
    // After appending tweens of 2 and 3 seconds, this mark is at 2 and the length is 5: `Join`
    // starts at 2, the next `Append` at 5. The mark moves even if the given tween has already
    // ended and is left out.
    if (IsActive()) AsSequence(timeline_).lastAppendSec = timeline_->loopSec;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(AsSequence(timeline_).lastAppendSec, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) AsSequence(timeline_).Insert(atSeconds, tween.timeline_);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (!IsActive()) return *this;
    // A tween joined after an interval starts together with it, not after it.
    AsSequence(timeline_).lastAppendSec = timeline_->loopSec;
    timeline_->loopSec += std::max(seconds, 0.0f);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The append mark stays, so a later `Join` still goes with the last appended tween or
    // interval.
    return IsActive() ? InsertCallback(timeline_->loopSec, std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (IsActive()) AsSequence(timeline_).Insert(atSeconds, std::move(callback));
    return *this;
}
