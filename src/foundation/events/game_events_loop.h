#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/bootstrap/singleton.h"
#include "foundation/events/game_loop_event.h"

/// Runs queued operations one after another, typically popups that must not overlap.
class GameEventsLoop final : public SingletonDontDestroy<GameEventsLoop> {
public:
    /// An event that has waited longer than a positive `relevanceTimeout`, in unscaled seconds, is dropped.
    std::shared_ptr<GameLoopEvent> EnqueueOperation(std::string name, std::function<Task<>()> asyncOp,
                                                    float relevanceTimeout = -1);

    template <class T>
    std::shared_ptr<GameEvent<T>> EnqueueOperationWithResult(std::string name,
                                                             std::function<Task<T>()> asyncOp,
                                                             float relevanceTimeout = -1) {
        const auto event = std::make_shared<GameEvent<T>>();
        event->Name = std::move(name);
        event->AsyncOp = std::move(asyncOp);
        event->RelevanceTimeout = relevanceTimeout;
        gameEvents_.push_back(event);
        return event;
    }

    // LATER(ui): EnqueuePopup<T>(init, timeout) and EnqueuePopupWithResult<T, TResult>(getter, init,
    // timeout), named SimpleTypeName(typeid(T)): UIPopupsSystem OpenPopup<T>(none, darken, init), then
    // WaitForClose([getter]).

    void Start() override { StartAsyncEventPump().Forget(); }
    /// Drops the events that have timed out.
    void Update() override;

private:
    Task<> StartAsyncEventPump();

    std::deque<std::shared_ptr<GameLoopEvent>> gameEvents_;
    std::shared_ptr<GameLoopEvent> activeEvent_;
};
