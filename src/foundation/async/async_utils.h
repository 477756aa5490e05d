#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/async/worker.h"
#include "foundation/diagnostics/profiling_utils.h"

/// The main-thread model, and the delays, yields and joins that routines await.
namespace AsyncUtils {

/// Records the calling thread as the main one. Has no dependencies.
void InitOnMainThread();
/// Thread safe. Before `InitOnMainThread` it throws, or gives false when asked to.
bool IsMainThread(bool returnFalseIfUnknown = false);
/// Off the main thread it throws or, with `noException`, logs an error and gives false.
bool AssertMainThread(const std::string& operationName, bool noException = false);
/// Logs an error off the main thread, in editor mode only.
void AssertMainThreadEditorOnly();

using SwitchToMainThreadAwaitable = Task<>;
/// Done at once, since routines only run on the main thread; a frame later while that is still unknown.
SwitchToMainThreadAwaitable SwitchToMainThread();
/// The form for any thread: runs `continuation` now on the main thread, and from a worker in the next frame.
void SwitchToMainThread(std::function<void()> continuation);

/// Runs `func` on the worker thread, or at once, and hands its result or failure back on the main thread.
/// `func` must own its data. A name profiles the whole operation, and the work itself as "<name>.Inner".
template <class Func, class Result = std::invoke_result_t<Func>>
Task<Result> RunOnThreadPool(Func func, bool runOnWorkerThread = true, std::optional<std::string> name = {}) {
    const auto section = ProfilingUtils::ProfileSection(name.value_or(""), name.has_value());
    if (!runOnWorkerThread) co_return func();
    co_return co_await Worker::Run([func = std::move(func), name]() mutable {
        const auto inner = ProfilingUtils::ProfileSection(name.value_or("") + ".Inner", name.has_value());
        return func();
    });
}

/// Waits real time. A time that is not positive is done at once; any other wait skips at least one frame.
Task<> DelayRealtimeMs(int timeMs, bool makeSureToSkipAFrame = false);
Task<> DelayRealtimeSec(float timeSec, bool makeSureToSkipAFrame = false);
/// Waits scaled game time, and at least until the next frame.
Task<> WaitForSeconds(float seconds);
/// Waits real time whatever the time scale, and at least until the next frame.
Task<> WaitForSecondsUnscaled(float seconds);

/// Gives up the frame when `ms` of real time have passed since any caller last did so here.
Task<> YieldEveryMs(int ms = 16);

struct YieldingLoopContext {
    float RealtimeSinceStartupAtLoopStart = 0;
    /// Seconds; 0 during the first call.
    float RealtimeSinceLoopStart = 0;
    int IterationId = 0;
};

/// Calls `func` now and then once a frame, until it gives false or `owner` ends. Main thread only.
Task<> YieldingLoopWhile(const Object& owner, std::function<bool(const YieldingLoopContext&)> func);

using ::WhenAll;
/// Starts every task, skipping empty factories, before it joins them.
Task<> WhenAll(const std::vector<std::function<Task<>()>>& taskFactories);

/// Starts a routine that nobody awaits.
void StartAsyncRunNoAwait(const std::function<Task<>()>& action);

}  // namespace AsyncUtils
