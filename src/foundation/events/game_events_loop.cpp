/*
 * Runs queued events strictly in turn: the pump takes the front one and awaits its end before it
 * looks at the next. Meanwhile `Update` drops those that have waited too long.
 */
#include "foundation/events/game_events_loop.h"

#include <variant>
#include <vector>

#include "engine/async/scheduler.h"
#include "foundation/diagnostics/debug_x.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

// Gives an operation without a result an empty one, because `GameEvent<T>` stores a `T` and that
// can't be `void`. A failure still passes through the `co_await`.
Task<std::monostate> WithEmptyResult(Task<> operation) {
    co_await operation;
    co_return {};
}

}  // namespace

std::shared_ptr<GameLoopEvent> GameEventsLoop::EnqueueOperation(std::string name,
                                                                std::function<Task<>()> asyncOp,
                                                                float relevanceTimeout) {
    return EnqueueOperationWithResult<std::monostate>(
        std::move(name), [asyncOp = std::move(asyncOp)] { return WithEmptyResult(asyncOp()); },
        relevanceTimeout);
}

void GameEventsLoop::Update() {
    // Taken out first, because their waiters may queue more.
    std::vector<std::shared_ptr<GameLoopEvent>> timedOut;
    for (auto event = gameEvents_.rbegin(); event != gameEvents_.rend(); ++event) {
        if ((*event)->IsRelevanceTimedOut()) timedOut.push_back(*event);
    }
    std::erase_if(gameEvents_, std::mem_fn(&GameLoopEvent::IsRelevanceTimedOut));
    for (const auto& event : timedOut) {
        DebugX::LogWarning("Game Event '" + event->Name + "' timed out");
        event->MarkTimeout();
    }
}

Task<> GameEventsLoop::StartAsyncEventPump() {
    try {
        while (true) {
            while (gameEvents_.empty()) co_await NextFrame();
            // Taken off the queue before it runs, so that `Update` can no longer time it out.
            activeEvent_ = gameEvents_.front();
            gameEvents_.pop_front();
            // A failure of the operation is stored in the event rather than thrown here, so the
            // queue goes on.
            co_await activeEvent_->Execute();
        }
    } catch (...) {
        VantrelAnalytics::Exception("GameEventsLoop.StartAsyncEventPump", std::current_exception());
    }
}
