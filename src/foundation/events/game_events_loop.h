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

    /// Queues the showing of a popup. Callers include "ui/popups/queued_popups.h", which defines both of
    /// these.
    template <class T>
    std::shared_ptr<GameLoopEvent> EnqueuePopup(std::function<void(T&)> init = {},
                                                float relevanceTimeout = -1);
    /// The result is what `getter` reads from the popup after its close.
    template <class T, class TResult>
    std::shared_ptr<GameEvent<TResult>> EnqueuePopupWithResult(std::function<TResult(T&)> getter,
                                                               std::function<void(T&)> init = {},
                                                               float relevanceTimeout = -1);

    /// Runs the queue for the rest of the run. `Start` does this; an error that escapes an event ends it.
    Task<> StartAsyncEventPump();

    void Start() override { StartAsyncEventPump().Forget(); }
    /// Drops the events that have timed out.
    void Update() override;

private:
    std::deque<std::shared_ptr<GameLoopEvent>> gameEvents_;
    std::shared_ptr<GameLoopEvent> activeEvent_;
};
