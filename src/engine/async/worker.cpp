/*
 * Runs jobs one at a time on a single thread, which Submit starts when there is none. Submit
 * queues and counts a job under the mutex, RunJobs takes it out and runs it unlocked, and Await
 * sends the outcome back through Scheduler::Post. WaitUntilIdle goes by the count, not the queue,
 * as a running job has already left the queue.
 */
#include "engine/async/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace Worker {
namespace {

std::mutex mutex;
std::condition_variable_any changed;
std::deque<std::function<void()>> jobs;
int unfinishedJobs = 0;
// Declared last, so that at exit it is joined before the objects it uses are destroyed.
std::jthread thread;

void RunJobs(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [] { return !jobs.empty(); })) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        // Passed on as a temporary, so that what the job captured is destroyed before the lock is
        // taken again and the job counts as finished.
        Log::Guarded(std::exchange(job, nullptr));
        lock.lock();
        --unfinishedJobs;
        changed.notify_all();
    }
}

}  // namespace

void Submit(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::jthread(RunJobs);
    jobs.push_back(std::move(job));
    ++unfinishedJobs;
    changed.notify_all();
}

Task<> Await(std::function<void()> job) {
    CompletionSource<> done;
    Task<> task = done.GetTask();
    Submit([done = std::move(done), job = std::move(job)]() mutable {
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        // The source is moved on, so that it is only ever released on the main thread.
        Scheduler::Post([done = std::move(done), failure] {
            if (failure) done.SetException(failure);
            done.SetResult();
        });
    });
    return task;
}

bool WaitUntilIdle() {
    std::unique_lock lock(mutex);
    const bool wasBusy = unfinishedJobs > 0;
    changed.wait(lock, [] { return unfinishedJobs == 0; });
    return wasBusy;
}

void Shutdown() {
    WaitUntilIdle();
    // Assigning an empty thread asks the old one to stop and joins it.
    thread = {};
}

}  // namespace Worker
