#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/task.h"

/// One background thread that takes jobs in the order they were given, so a later save never loses to an
/// earlier one.
namespace Worker {

/// Runs the job on the worker thread; its failure is logged. The job must own its data. Any thread.
void Submit(std::function<void()> job);

/// The same, and the task finishes on the main thread in a later frame, failing if the job threw.
Task<> Await(std::function<void()> job);

/// The same for a job that returns a value, or nothing.
template <class Job, class Result = std::invoke_result_t<Job>>
Task<Result> Run(Job job) {
    if constexpr (std::is_void_v<Result>) {
        co_await Await(std::move(job));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await Await([result, job = std::move(job)]() mutable { *result = job(); });
        co_return std::move(**result);
    }
}

/// Blocks until every job given so far has run; false when there was none to wait for.
bool WaitUntilIdle();

/// Runs the remaining jobs and ends the thread.
void Shutdown();

}  // namespace Worker
