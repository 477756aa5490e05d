#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/time.h"

enum class StartResultType { Started = 0, RelevanceTimedOut = 1 };
enum class EndResultType { Ended = 0, RelevanceTimedOut = 1, Failed = 2 };

struct StartResult {
    StartResultType ResultType;
};

struct EndResult {
    EndResultType ResultType;
    std::exception_ptr Exception;
};

template <class T>
struct EndResultOf : EndResult {
    T ResultValue;
};

/// An operation waiting for its turn in `GameEventsLoop`, held by `std::shared_ptr`.
/// Times are unscaled seconds.
class GameLoopEvent : public std::enable_shared_from_this<GameLoopEvent> {
public:
    std::string Name;
    float QueueingUnscaledTime = Time::UnscaledNow();
    float StartedUnscaledTime = -1;
    float EndedUnscaledTime = -1;
    /// How long the event may wait in the queue; no limit unless positive.
    float RelevanceTimeout = -1;
    /// The operation's failure.
    std::exception_ptr Exception;

    virtual ~GameLoopEvent() = default;

    Task<StartResult> WaitForStart() const { return started_.GetTask(); }
    Task<EndResult> WaitForEnd() const { return ended_.GetTask(); }

    /// Runs the operation and finishes with it, whatever its outcome.
    Task<> Execute();

    bool IsRelevanceTimedOut() const;
    /// Tells the waiters that the event will not run.
    void MarkTimeout();

private:
    virtual Task<> RunOperation() = 0;

    CompletionSource<StartResult> started_;
    CompletionSource<EndResult> ended_;
};

template <class T>
class GameEvent final : public GameLoopEvent {
public:
    std::function<Task<T>()> AsyncOp;
    /// `T{}` until the operation has succeeded.
    T Result{};

    Task<EndResultOf<T>> WaitForEndWithResult() const {
        const auto keepAlive = shared_from_this();
        const EndResult end = co_await WaitForEnd();
        co_return EndResultOf<T>{end, Result};
    }

private:
    Task<> RunOperation() override { Result = co_await AsyncOp(); }
};
