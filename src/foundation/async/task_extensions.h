#pragma once

#include <future>
#include <limits>
#include <optional>
#include <utility>

#include "engine/async/scheduler.h"

namespace TaskExtensions {

inline constexpr int kNoTimeout = std::numeric_limits<int>::max();

/// The task's outcome, or a `TimeoutError` after that much real time; the task itself goes on.
template <class T>
Task<T> WithTimeout(Task<T> task, int timeoutMs) {
    return timeoutMs == kNoTimeout ? task : ::WithTimeout(std::move(task), timeoutMs / 1000.0);
}

/// Finishes in the first frame after any thread has signalled the handle; a time-out cancels it.
Task<> AsTask(std::shared_future<void> handle, std::optional<float> timeoutSec = std::nullopt);

}  // namespace TaskExtensions
