/*
 * Takes an event to its end by one of two ways: `Execute` runs it, `MarkTimeout` gives it up. Both
 * complete `started_` and `ended_`, so no waiter is left hanging.
 */
#include "foundation/events/game_loop_event.h"

Task<> GameLoopEvent::Execute() {
    // Keeps the event alive while the coroutine is suspended, even if its other owners let go.
    const auto keepAlive = shared_from_this();
    StartedUnscaledTime = Time::UnscaledNow();
    started_.SetResult({StartResultType::Started});

    // Awaited from the side, so that an operation whose owner is destroyed does not end the queue.
    const Task<> operation = RunOperation();
    const CompletionSource<> over;
    operation.WhenDone([over] { over.SetResult(); });
    co_await over.GetTask();
    try {
        operation.Result();
    } catch (...) {
        Exception = std::current_exception();
    }
    EndedUnscaledTime = Time::UnscaledNow();
    ended_.SetResult({Exception ? EndResultType::Failed : EndResultType::Ended, Exception});
}

bool GameLoopEvent::IsRelevanceTimedOut() const {
    // With a timeout of 5, an event queued at 10 is still in time at exactly 15.
    return RelevanceTimeout > 0 && Time::UnscaledNow() - QueueingUnscaledTime > RelevanceTimeout;
}

void GameLoopEvent::MarkTimeout() {
    started_.SetResult({StartResultType::RelevanceTimedOut});
    ended_.SetResult({EndResultType::RelevanceTimedOut, nullptr});
}
