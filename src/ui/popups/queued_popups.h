/*
 * Puts popups into the game's event loop as operations that last until the popup closes. Both
 * templates wrap the opening in a closure and name the operation after the popup's type, and they
 * differ only in whether a result is read from the popup.
 */
#pragma once

#include <functional>
#include <memory>

#include "foundation/events/game_events_loop.h"
#include "foundation/helpers/type_name.h"
#include "ui/popups/ui_popups_system.h"

template <class T>
std::shared_ptr<GameLoopEvent> GameEventsLoop::EnqueuePopup(std::function<void(T&)> init,
                                                            float relevanceTimeout) {
    /* Nothing opens at this point. `init` is captured by copy, because the closure may run after
       this call has returned. */
    const auto show = [init] {
        return UIPopupsSystem::instance().OpenPopup<T>({}, true, init).WaitForClose();
    };
    return EnqueueOperation(SimpleTypeName(typeid(T)), show, relevanceTimeout);
}

template <class T, class TResult>
std::shared_ptr<GameEvent<TResult>> GameEventsLoop::EnqueuePopupWithResult(std::function<TResult(T&)> getter,
                                                                           std::function<void(T&)> init,
                                                                           float relevanceTimeout) {
    /* `getter` travels with the closure as well, since it is needed only when the popup closes, to
       turn it into the `TResult` of the event. */
    const auto show = [init, getter] {
        return UIPopupsSystem::instance().OpenPopup<T>({}, true, init).WaitForClose(getter);
    };
    return EnqueueOperationWithResult<TResult>(SimpleTypeName(typeid(T)), show, relevanceTimeout);
}
