/*
 * Keeps the started coroutine frames in one list and passes a task's first outcome on to whoever
 * waits for it. Await parks a frame behind a callback on another task's state; that state's Finish
 * runs the callback, which resumes the frame. Cancelling a routine only sets a flag: DestroyEnded
 * later destroys the frame, finishes its state as cancelled and drops the routine from the list.
 */
#include "engine/async/task_state.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace detail {
namespace {
std::vector<std::shared_ptr<Routine>> routines;
}

TaskState::~TaskState() {
    if (failure && !failureSeen) Log::Exception(failure);
}

bool TaskState::Finish(Status outcome) {
    if (status != Status::Pending) return false;
    status = outcome;
    // The status is set and the list taken out first, so a callback that registers another one
    // here has it run at once instead of changing the list being walked.
    for (const auto& waiter : std::exchange(waiters_, {})) waiter();
    return true;
}

void TaskState::WhenFinished(std::function<void()> callback) {
    if (status == Status::Pending) {
        waiters_.push_back(std::move(callback));
    } else {
        callback();
    }
}

void TaskState::ThrowUnlessSucceeded() {
    if (status == Status::Succeeded) return;
    if (status != Status::Failed) throw std::logic_error("The task has no result");
    failureSeen = true;
    std::rethrow_exception(failure);
}

Routine& Routine::Start(std::coroutine_handle<> frame, ObjectId owner, std::shared_ptr<TaskState> state) {
    Routine& routine = *routines.emplace_back(std::make_shared<Routine>());
    routine.frame_ = frame;
    routine.owners_ = {owner};
    routine.state_ = std::move(state);
    routine.state_->routine = routines.back();
    return routine;
}

void Routine::DestroyEnded() {
    // Destroying a frame cancels its waiters and may start new routines, so repeat until nothing changes.
    for (bool again = true; again;) {
        again = false;
        // Goes by index because Finish can start routines, and a growing vector would invalidate
        // iterators.
        for (std::size_t i = 0; i < routines.size(); ++i) {
            Routine& routine = *routines[i];
            if (!routine.frame_ || !routine.suspended_ || !routine.HasEnded()) continue;
            routine.Finish(TaskState::Status::Cancelled);
            again = true;
        }
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->frame_; });
}

void Routine::DestroyAll() {
    // A routine that is still running is not waited for, or the loop would never end.
    const auto canEnd = [](const auto& routine) { return routine->suspended_; };
    do {
        for (const auto& routine : routines) routine->Cancel();
        DestroyEnded();
    } while (std::ranges::any_of(routines, canEnd));
}

bool Routine::HasEnded() const {
    return cancelled_ || !std::ranges::all_of(owners_, &ObjectId::IsAlive);
}

void Routine::Await(TaskState& awaited) {
    suspended_ = true;
    awaited.WhenFinished([self = shared_from_this(), &awaited] {
        if (awaited.status == TaskState::Status::Cancelled) self->Cancel();
        // The callback keeps the routine alive but not its frame, which may have been destroyed
        // since. After a cancelled wait the frame stays suspended for DestroyEnded.
        if (!self->frame_ || self->HasEnded()) return;
        self->suspended_ = false;
        self->frame_.resume();
    });
}

void Routine::Finish(TaskState::Status outcome) {
    // This share keeps the state alive while its waiters run, even if destroying the frame drops
    // the others.
    const auto state = std::move(state_);
    std::exchange(frame_, nullptr).destroy();
    state->Finish(outcome);
}

}  // namespace detail
