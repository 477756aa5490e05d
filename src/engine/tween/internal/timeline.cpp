/*
 * Plays timelines: `Advance` adds up frame time and, once the delay is over, calls `Seek`, which
 * finds the loop and the fraction of it and passes the eased progress to `Show`. A value timeline
 * writes its value there, while a sequence seeks its children, so nested timelines are driven by
 * `Seek` and not by `Advance`. Setters and callbacks may end a timeline midway, which is why
 * `IsActive` is asked again between steps.
 */
#include "engine/tween/internal/timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace detail {
namespace {
// Frame lengths and step lengths do not add up exactly.
constexpr float kRoundingSec = 1e-4f;
}  // namespace

float Timeline::Duration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : loopSec * static_cast<float>(loops);
}

void Timeline::Advance(float seconds) {
    elapsedSec_ += seconds;
    if (elapsedSec_ + kRoundingSec < delaySec) return;
    // The tolerance lets this run slightly before the delay is over, hence the lower limit of 0.
    Seek(std::max(static_cast<float>(elapsedSec_ - delaySec), 0.0f));
    if (complete_) End();
}

void Timeline::Seek(float time) {
    if (!IsActive()) return;

    const bool atEnd = time + kRoundingSec >= Duration();
    // A sequence goes on seeking children that have finished; they must not complete twice.
    if (atEnd && complete_) return;
    // With 3 loops of 2 seconds, time 3 gives loop 1, shown at fraction 0.5 after loop 0 has
    // played to its end.
    const int wantedLoop = atEnd ? loops - 1 : (loopSec > 0 ? static_cast<int>(time / loopSec) : 0);
    // Every loop that is passed over plays to its end, so that no callback is missed.
    while (loop_ < wantedLoop && IsActive()) {
        ShowLoop(1);
        ++loop_;
        // Comes after the step to the next loop, since a yoyo sequence looks at `loop_` to decide
        // whether to reset.
        BeginLoop();
    }
    loop_ = wantedLoop;
    ShowLoop(atEnd || loopSec <= 0 ? 1 : time / loopSec - static_cast<float>(loop_));

    if (!IsActive()) return;
    // Seeking back from the end clears the flag, so a child of a yoyo sequence completes again on
    // the next way forward.
    if (!std::exchange(complete_, atEnd) && atEnd) Notify(onComplete);
}

void Timeline::Kill(Completion completion) {
    if (completion == Completion::Complete && loops >= 0) Seek(Duration());
    End();
}

// A value timeline keeps the start value it first read, so each round of the sequence begins from
// the same place.
void Timeline::Rearm() {
    loop_ = 0;
    complete_ = false;
    BeginLoop();
}

void Timeline::End() {
    // Set before any callback runs, so that a kill from within `onKill` does nothing.
    if (std::exchange(ended_, true)) return;
    // The callbacks may hold this tween's own handle.
    onComplete = nullptr;
    if (const auto callback = std::exchange(onKill, nullptr); callback && owner.IsAlive())
        Log::Guarded(callback);
}

void Timeline::ShowLoop(float fraction) {
    if (!IsActive()) return;
    // Odd loops are mirrored before easing: a fraction of 0.25 is shown as 0.75. With an even
    // number of loops the tween therefore ends at its start value.
    const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
    Show(Eased(ease, backwards ? 1 - fraction : fraction, overshoot),
         loopType == LoopType::Incremental ? loop_ : 0);
}

void Timeline::Notify(const std::function<void()>& callback) const {
    // A copy, since the callback may replace itself or end the tween.
    if (callback && IsActive()) Log::Guarded(std::function(callback));
}

ValueTimeline::ValueTimeline(ObjectId ownerId, Getter get, Setter set, Vec4 to, float seconds, Path path)
    : Timeline(ownerId, std::max(seconds, 0.0f), Ease::OutQuad),
      get_(std::move(get)),
      set_(std::move(set)),
      path_(std::move(path)),
      to_(to) {}

// From 3 with a target of 10 it jumps to 10 and then goes to 3; if relative, it jumps to 13.
void ValueTimeline::SwapEnds() {
    ReadStart();
    std::swap(from_, to_);
    set_(from_);
}

void ValueTimeline::ReadStart() {
    // Read once, at the first show or swap. A relative target is resolved here, so the flag has no
    // effect afterwards.
    if (std::exchange(startKnown_, true)) return;
    from_ = get_();
    if (relative) to_ += from_;
}

void ValueTimeline::Show(float progress, int laps) {
    ReadStart();
    // Whole laps extend the line past its end: from 2 to 5, half way through the third loop, gives
    // 2 + 3 * 2.5 = 9.5.
    progress += static_cast<float>(laps);
    if (path_) {
        set_(path_(from_, to_, progress));
    } else {
        // Uses the target itself at the end, as the sum may miss it by rounding.
        set_(progress == 1 ? to_ : from_ + (to_ - from_) * progress);
    }
}

void SequenceTimeline::Insert(float atSec, const std::shared_ptr<Timeline>& child) {
    child->nested = true;
    // An endless tween would hold up the rest of the sequence for good.
    if (child->loops < 0) child->loops = 1;
    // `Seek` leaves out the delay, so it becomes part of the step's start. Changing the child's
    // delay or loops later moves neither the step nor the sequence's end.
    const float startSec = atSec + child->delaySec;
    Add({.atSec = startSec, .child = child}, startSec + child->Duration());
}

void SequenceTimeline::Insert(float atSec, std::function<void()> callback) {
    Add({.atSec = atSec, .callback = std::move(callback)}, atSec);
}

void SequenceTimeline::Add(Step step, float endSec) {
    // The upper bound puts a step behind those with the same time, which keeps their order of
    // adding.
    const auto place = std::ranges::upper_bound(steps_, step.atSec, {}, &Step::atSec);
    steps_.insert(place, std::move(step));
    loopSec = std::max(loopSec, endSec);
}

void SequenceTimeline::Show(float progress, int /*laps*/) {
    // Eases such as `Back` leave the range of 0 to 1, where a sequence has nothing to show.
    const float time = Clamp01(progress) * loopSec;
    if (time < std::exchange(shownSec_, time)) {
        PlayBackTo(time);
    } else {
        PlayForwardTo(time);
    }
}

void SequenceTimeline::PlayForwardTo(float time) {
    // By index: a callback may end the sequence, which drops the steps.
    for (std::size_t i = 0; i < steps_.size() && IsActive(); ++i) {
        Step& step = steps_[i];
        if (step.atSec > time + kRoundingSec) break;
        const bool firstTime = !std::exchange(step.reached, true);
        // The copy keeps the child alive if its callback ends the sequence; `step` may be gone
        // after the seek.
        if (const auto child = step.child) {
            child->Seek(std::max(time - step.atSec, 0.0f));
        } else if (firstTime) {
            Notify(step.callback);
        }
    }
}

void SequenceTimeline::PlayBackTo(float time) {
    // Last to first, so that where two tweens change the same value, the earlier one has the final
    // word. Callbacks are not run on the way back, only made ready to run again.
    for (std::size_t i = steps_.size(); i-- > 0 && IsActive();) {
        Step& step = steps_[i];
        if (!step.reached) continue;
        step.reached = step.atSec <= time;
        if (const auto child = step.child) child->Seek(std::max(time - step.atSec, 0.0f));
    }
}

void SequenceTimeline::BeginLoop() {
    // Later yoyo loops start from where the last one stopped, so the steps and the shown time must
    // stay.
    if (loopType == LoopType::Yoyo && loop_ > 0) return;
    shownSec_ = 0;
    for (Step& step : steps_) {
        step.reached = false;
        if (step.child) step.child->Rearm();
    }
}

void SequenceTimeline::End() {
    // Taking the steps out first stops a play loop that is still running and lets go of the
    // children. These end before the sequence's own `onKill` runs.
    const std::vector<Step> steps = std::exchange(steps_, {});
    for (const Step& step : steps) {
        if (step.child) step.child->End();
    }
    Timeline::End();
}

}  // namespace detail
