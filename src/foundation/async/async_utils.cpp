/*
 * Tells the main thread from others and builds waits on the engine's frame and delay tasks.
 * `InitOnMainThread` has to run first, on the main thread, because the thread checks and both
 * forms of the switch compare against the id it stores. The waits given in seconds cut their time
 * to whole milliseconds before they reach the engine. `YieldEveryMs` keeps one stamp for all
 * callers, so a yield by one routine renews the budget of the others.
 */
#include "foundation/async/async_utils.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/math_utils.h"
#include "foundation/time/time_utils.h"
#include "platform/platform.h"

namespace AsyncUtils {
namespace {

// Atomic because other threads read it; until it is set it holds an id that no running thread has.
std::atomic<std::thread::id> mainThreadId;
int lastMsYield = 0;

// Drops the fraction of a millisecond: 0.0166 gives 0.016, and a positive time under 0.001 gives
// 0.
double CutToWholeMs(float seconds) {
    return std::trunc(seconds * 1000) / 1000.0;
}

Task<> LoopWhile(EndWith endWithOwner, std::function<bool(const YieldingLoopContext&)> func) {
    co_await endWithOwner;
    YieldingLoopContext context{.RealtimeSinceStartupAtLoopStart = TimeUtils::RealtimeSinceStartup()};
    while (func(context)) {
        ++context.IterationId;
        co_await NextFrame();
        context.RealtimeSinceLoopStart =
            TimeUtils::RealtimeSinceStartup() - context.RealtimeSinceStartupAtLoopStart;
    }
}

}  // namespace

void InitOnMainThread() {
    mainThreadId = std::this_thread::get_id();
    DebugX::MarkSet("MainThreadId");
}

bool IsMainThread(bool returnFalseIfUnknown) {
    if (mainThreadId.load() == std::thread::id() && !returnFalseIfUnknown) {
        throw std::runtime_error("AsyncUtils.InitOnMainThread() was never called");
    }
    return mainThreadId.load() == std::this_thread::get_id();
}

bool AssertMainThread(const std::string& operationName, bool noException) {
    // `noException` is passed on so that an unset main thread id is logged as an error too,
    // instead of throwing.
    if (IsMainThread(noException)) return true;
    const std::string message = "Operation " + operationName + " was executed from outside the main thread";
    if (!noException) throw std::logic_error(message);
    DebugX::LogError(message);
    return false;
}

void AssertMainThreadEditorOnly() {
    if (Platform::IsEditor() && !IsMainThread(true)) {
        DebugX::LogError("Operation was executed from outside the main thread");
    }
}

SwitchToMainThreadAwaitable SwitchToMainThread() {
    return IsMainThread(true) ? Task<>() : NextFrame();
}

void SwitchToMainThread(std::function<void()> continuation) {
    // Also false on the main thread before `InitOnMainThread`, so the continuation is posted then
    // as well.
    if (IsMainThread(true)) {
        continuation();
    } else {
        Scheduler::Post(std::move(continuation));
    }
}

// The engine's delays never end in the frame that asks, so there is no frame left to skip.
Task<> DelayRealtimeMs(int timeMs, bool /*makeSureToSkipAFrame*/) {
    return timeMs > 0 ? DelayUnscaled(timeMs / 1000.0) : Task<>();
}

Task<> DelayRealtimeSec(float timeSec, bool /*makeSureToSkipAFrame*/) {
    return FloatExtensions::IsPositive(timeSec) ? WaitForSecondsUnscaled(timeSec) : Task<>();
}

Task<> WaitForSeconds(float seconds) {
    return Delay(CutToWholeMs(seconds));
}

Task<> WaitForSecondsUnscaled(float seconds) {
    return DelayUnscaled(CutToWholeMs(seconds));
}

Task<> YieldEveryMs(int ms) {
    // A negative span means that the wall clock was set back; yielding takes a fresh stamp.
    const int64_t sinceYieldMs = int64_t{TimeUtils::RealtimeSinceStartupMs()} - lastMsYield;
    // With `ms` at 16, a caller 15 ms after the last stamp goes straight on, and one at 16 ms
    // waits.
    if (sinceYieldMs >= 0 && sinceYieldMs < ms) co_return;
    co_await NextFrame();
    // Stamped after the wait, so the budget counts from the new frame.
    lastMsYield = TimeUtils::RealtimeSinceStartupMs();
}

Task<> YieldingLoopWhile(const Object& owner, std::function<bool(const YieldingLoopContext&)> func) {
    return LoopWhile(EndWith(owner), std::move(func));
}

Task<> WhenAll(const std::vector<std::function<Task<>()>>& taskFactories) {
    std::vector<Task<>> tasks;
    for (const auto& factory : taskFactories) {
        if (factory) tasks.push_back(factory());
    }
    return ::WhenAll(std::move(tasks));
}

void StartAsyncRunNoAwait(const std::function<Task<>()>& action) {
    action().Forget();
}

}  // namespace AsyncUtils
