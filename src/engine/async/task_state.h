#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/object.h"

/// The machinery behind `Task`; game code has no need of it.
namespace detail {

class Routine;

/// The outcome that a task's copies, its producer and its waiters share.
class TaskState {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// Logs a failure that nobody looked at.
    ~TaskState();

    /// Keeps the first outcome and runs the waiters; the caller keeps the state alive meanwhile.
    bool Finish(Status outcome);
    /// Runs the callback when the task has finished in any way: at once if it already has.
    void WhenFinished(std::function<void()> callback);
    /// Returns only if the task has succeeded.
    void ThrowUnlessSucceeded();

    Status status = Status::Pending;
    std::exception_ptr failure;
    bool failureSeen = false;
    std::weak_ptr<Routine> routine;

private:
    std::vector<std::function<void()>> waiters_;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskStateOf : TaskState {
    std::optional<Stored<T>> value;
};

/// A coroutine frame with its owners. It is destroyed, never resumed, once any of them has ended.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    static Routine& Start(std::coroutine_handle<> frame, ObjectId owner, std::shared_ptr<TaskState> state);
    /// Destroys the frames that can no longer go on.
    static void DestroyEnded();
    static void DestroyAll();

    void AddOwner(ObjectId owner) { owners_.push_back(owner); }
    void Cancel() { cancelled_ = true; }
    bool HasEnded() const;
    /// Resumes the suspended frame when `awaited` finishes.
    void Await(TaskState& awaited);
    /// Destroys the frame, and with it the routine's scopes, before any waiter goes on.
    void Finish(TaskState::Status outcome);

private:
    std::coroutine_handle<> frame_;
    std::vector<ObjectId> owners_;
    std::shared_ptr<TaskState> state_;
    bool suspended_ = false;
    bool cancelled_ = false;
};

}  // namespace detail
