/*
 * Keeps the pending delays and the posted callbacks that the frame loop works through. A delay is
 * a countdown with a completion source, and finishing it resumes its waiters on the spot. Only the
 * posted callbacks are behind a mutex, so delays belong to the main thread.
 */
#include "engine/async/scheduler.h"

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

// Sixty frame lengths do not add up to exactly one second.
constexpr double kRoundingSec = 1e-5;

struct PendingDelay {
    double secondsLeft;
    bool scaled;
    std::int64_t askedInFrame;
    CompletionSource<> done;
};

std::vector<PendingDelay> delays;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

Task<> StartDelay(double seconds, bool scaled) {
    delays.push_back({seconds, scaled, Time::FrameCount(), {}});
    // The task shares the source's state, so it outlives moves and removal of the list's entry.
    return delays.back().done.GetTask();
}

// Empties the queue under the lock but lets the callbacks run outside it, so a callback may post
// again; that one waits for the next call.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

Task<> NextFrame() {
    return StartDelay(0, false);
}

Task<> Delay(double seconds) {
    return StartDelay(seconds, true);
}

Task<> DelayUnscaled(double seconds) {
    return StartDelay(seconds, false);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First in the order of the list, not in time.
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

namespace Scheduler {

void Post(std::function<void()> callback) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(callback));
}

void Post(const Object& owner, std::function<void()> callback) {
    // Keeps the id, not a reference, because the owner may be gone when this runs.
    Post([id = owner.Id(), callback = std::move(callback)] {
        if (id.IsAlive()) callback();
    });
}

void RunPosted() {
    for (const auto& callback : TakePosted()) Log::Guarded(callback);
}

void AdvanceDelays() {
    // By index: a resumed routine may ask for its next delay.
    for (std::size_t i = 0; i < delays.size(); ++i) {
        PendingDelay& delay = delays[i];
        // Also skips the delays that resumed routines append during this very loop.
        if (delay.askedInFrame == Time::FrameCount()) continue;
        delay.secondsLeft -= delay.scaled ? Time::Delta() : Time::UnscaledDelta();
        // Must stay the last use of the reference: a waiter resumed here may add a delay and move
        // the whole list.
        if (delay.secondsLeft <= kRoundingSec) delay.done.SetResult();
    }
    std::erase_if(delays, [](const PendingDelay& delay) { return delay.done.IsDone(); });
}

void DestroyEndedRoutines() {
    detail::Routine::DestroyEnded();
}

void Shutdown() {
    // Routines go first, so none is left waiting when the delays are dropped unfinished.
    detail::Routine::DestroyAll();
    delays.clear();
    TakePosted();
}

}  // namespace Scheduler
