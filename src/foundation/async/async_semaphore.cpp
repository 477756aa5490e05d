#include "foundation/async/async_semaphore.h"

Task<> AsyncSemaphore::WaitAsync() {
    if (takenCount_ >= maxCapacity_) return waitingList_.emplace_back().GetTask();
    ++takenCount_;
    return {};
}

void AsyncSemaphore::Release() {
    if (waitingList_.empty()) {
        if (takenCount_ > 0) --takenCount_;
        return;
    }
    // The slot stays taken throughout, so the count is right even if the waiter releases and waits again.
    const CompletionSource<> oldest = waitingList_.front();
    waitingList_.pop_front();
    oldest.SetResult();
}
