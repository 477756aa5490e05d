#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/task.h"
#include "foundation/diagnostics/report_exception.h"

/// A value that is loaded lazily and at most once; every caller gets the same value or the same failure.
template <class T>
class AsyncLoader : public Object {
public:
    struct Result {
        /// `T{}` after a failure.
        T Value = {};
        std::exception_ptr ThrownException = nullptr;
        /// True only for the caller whose call ran the load.
        bool IsFirstRead = false;
    };

    explicit AsyncLoader(std::function<Task<T>()> asyncGetterTask)
        : asyncGetterTask_(std::move(asyncGetterTask)) {}

    bool IsLoadComplete() const { return loaded_.IsDone(); }

    /// Never fails because of the load.
    Task<Result> WaitForResult() {
        const bool isFirstRead = !std::exchange(started_, true);
        if (isFirstRead) Load().Forget();
        Result result = co_await loaded_.GetTask();
        result.IsFirstRead = isFirstRead;
        co_return result;
    }

    Task<T> WaitForValue() {
        const Result result = co_await WaitForResult();
        if (result.ThrownException) std::rethrow_exception(result.ThrownException);
        co_return result.Value;
    }

    /// Starts the load; its failure is kept for later callers.
    void RequestValue() {
        try {
            WaitForResult().Forget();
        } catch (...) {
            ReportException("async_loader", std::current_exception());
        }
    }

private:
    Task<> Load() {
        Result result;
        try {
            result.Value = co_await asyncGetterTask_();
        } catch (...) {
            result.ThrownException = std::current_exception();
        }
        loaded_.SetResult(std::move(result));
    }

    std::function<Task<T>()> asyncGetterTask_;
    bool started_ = false;
    CompletionSource<Result> loaded_;
};
