#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/async/task.h"

/// Finishes in the next frame, after its updates.
Task<> NextFrame();
/// Finishes after that much scaled game time, and never in the frame that asks.
Task<> Delay(double seconds);
/// The same, whatever the time scale.
Task<> DelayUnscaled(double seconds);

/// Finishes when all the tasks have; then throws the failure of the first that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

/// The task's outcome, or a `TimeoutError` after that many unscaled seconds; the task itself goes on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds) {
    const CompletionSource<bool> inTime;
    task.WhenDone([inTime] { inTime.SetResult(true); });
    DelayUnscaled(seconds).WhenDone([inTime] { inTime.SetResult(false); });
    if (!co_await inTime.GetTask()) throw TimeoutError();
    co_return co_await task;
}

namespace Scheduler {

/// Runs the callback on the main thread at the start of the next frame. Any thread.
void Post(std::function<void()> callback);
/// The same, unless the owner has ended by then. Main thread only.
void Post(const Object& owner, std::function<void()> callback);

/// For the frame loop: runs what was posted before this call.
void RunPosted();
/// For the frame loop: finishes the delays that are due.
void AdvanceDelays();
/// For the frame loop: destroys the frames of routines whose owner has ended.
void DestroyEndedRoutines();
/// Destroys every routine, delay and posted callback.
void Shutdown();

}  // namespace Scheduler
