#pragma once

#include "engine/async/task.h"

/// A latch that opens for good once its count has reached the capacity. Main thread only.
class AsyncCounter {
public:
    explicit AsyncCounter(int capacity) : capacity_(capacity) {}

    Task<> WaitCapacityAsync() const { return count_ < capacity_ ? opened_.GetTask() : Task<>(); }

    /// The increase that opens the latch resumes the waiters, oldest first.
    void Increase() {
        if (++count_ >= capacity_) opened_.SetResult();
    }

private:
    int capacity_;
    int count_ = 0;
    CompletionSource<> opened_;
};
