#pragma once

#include <deque>

#include "engine/async/task.h"

/// A counting semaphore for routines, served in arrival order. Main thread only.
class AsyncSemaphore {
public:
    AsyncSemaphore(int initialTakenCount, int maxCapacity)
        : takenCount_(initialTakenCount), maxCapacity_(maxCapacity) {}

    int TakenCount() const { return takenCount_; }

    /// Finishes when the caller holds a slot: at once when one is free. A waiter is given its slot even if
    /// its owner has ended, so only routines that live as long as the semaphore may wait.
    Task<> WaitAsync();
    /// Gives a slot back; the oldest waiter takes it over inside this call.
    void Release();

private:
    int takenCount_;
    int maxCapacity_;
    std::deque<CompletionSource<>> waitingList_;
};
