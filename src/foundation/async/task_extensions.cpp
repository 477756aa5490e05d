/*
 * Turns a shared future into a task by polling it once a frame, without blocking the thread.
 */
#include "foundation/async/task_extensions.h"

#include <chrono>

#include "engine/core/time.h"

namespace TaskExtensions {
namespace {

Task<> Watch(std::shared_future<void> handle, std::optional<float> timeoutSec, CompletionSource<> signalled) {
    const double start = Time::Realtime();
    // The zero wait only looks at the state; it comes before the time-out check, so a handle ready
    // at the deadline still succeeds.
    while (handle.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (timeoutSec && Time::Realtime() - start >= *timeoutSec) {
            signalled.Cancel();
            co_return;
        }
        co_await NextFrame();
    }
    signalled.SetResult();
}

}  // namespace

Task<> AsTask(std::shared_future<void> handle, std::optional<float> timeoutSec) {
    const CompletionSource<> signalled;
    Watch(std::move(handle), timeoutSec, signalled).Forget();
    return signalled.GetTask();
}

}  // namespace TaskExtensions
