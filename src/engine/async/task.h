#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/task_state.h"
#include "engine/core/object.h"

namespace detail {
template <class T>
class Promise;
}

/// Work that finishes later, on the main thread. Copies share one outcome, and any number may await it.
///
/// A coroutine that returns a task is a routine. It starts at once and runs to its first real suspension.
/// A member routine of an `Object` is owned by that object, any other by the whole run; `EndWith` adds
/// owners. When an owner ends, the routine never resumes, and neither do the routines that await it; their
/// locals are destroyed by the end of the frame. An exception passes to the awaiter or, when there is none,
/// to the log.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using State = detail::TaskStateOf<T>;

    /// No work at all: reads as done, and a `Task<>` can be awaited as such.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    /// Says that nobody will await the task; the routine goes on by itself.
    void Forget() const {}

    /// Whether the task has succeeded, failed or been cancelled.
    bool IsDone() const { return !state_ || state_->status != State::Status::Pending; }
    /// Whether the task has a result or a failure to give.
    bool HasOutcome() const { return IsDone() && !(state_ && state_->status == State::Status::Cancelled); }

    /// The result of a finished task; throws its failure.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->ThrowUnlessSucceeded();
        } else {
            if (!state_) throw std::logic_error("The task was never started");
            state_->ThrowUnlessSucceeded();
            if constexpr (std::is_copy_constructible_v<T>) {
                return *state_->value;
            } else {
                return std::move(*state_->value);
            }
        }
    }

    /// Ends the routine behind the task as if its owner had ended.
    void Cancel() const {
        if (const auto routine = state_ ? state_->routine.lock() : nullptr) routine->Cancel();
    }

    /// Calls back when the task is done, at once if it already is; for building combinators.
    void WhenDone(std::function<void()> callback) const {
        if (state_) {
            state_->WhenFinished(std::move(callback));
        } else {
            callback();
        }
    }

    bool await_ready() const { return HasOutcome(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().routine->Await(*state_);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<State> state_;
};

/// The producing side of a task that no routine stands behind. Copies share it, and the first outcome stands.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->status != State::Status::Pending; }

    /// Resumes every waiter inside this call; false when there already is an outcome.
    bool SetResult(detail::Stored<T> value = {}) const {
        if (IsDone()) return false;
        state_->value = std::move(value);
        return std::shared_ptr(state_)->Finish(State::Status::Succeeded);
    }

    bool SetException(std::exception_ptr failure) const {
        if (IsDone()) return false;
        state_->failure = std::move(failure);
        return std::shared_ptr(state_)->Finish(State::Status::Failed);
    }

    /// Ends the waiting routines without resuming them.
    bool Cancel() const { return std::shared_ptr(state_)->Finish(State::Status::Cancelled); }

private:
    using State = detail::TaskStateOf<T>;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A task that already has its result.
template <class T>
Task<T> CompletedTask(T value) {
    const CompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// `co_await EndWith(owner)` gives the running routine one more owner, without suspending it.
class [[nodiscard]] EndWith {
public:
    explicit EndWith(const Object& owner) : owner_(owner.Id()) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().routine->AddOwner(owner_);
        return false;
    }
    void await_resume() const {}

private:
    ObjectId owner_;
};

namespace detail {

template <class T>
struct PromiseResult {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskStateOf<void>> state = std::make_shared<TaskStateOf<void>>();
};

template <class T>
class Promise : public PromiseResult<T> {
public:
    Promise() = default;
    /// Chosen by the compiler for member routines, whose first argument is their object.
    template <class... Args>
    explicit Promise(const Object& self, const Args&...) : owner_(self.Id()) {}

    Task<T> get_return_object() {
        routine = &Routine::Start(std::coroutine_handle<Promise>::from_promise(*this), owner_, this->state);
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->state->failure = std::current_exception(); }

    struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
            const Promise& promise = frame.promise();
            promise.routine->Finish(promise.state->failure ? TaskState::Status::Failed
                                                           : TaskState::Status::Succeeded);
        }
    };
    Finisher final_suspend() const noexcept { return {}; }

    Routine* routine = nullptr;

private:
    ObjectId owner_ = WholeRun().Id();
};

}  // namespace detail
