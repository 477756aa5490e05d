#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

/// Lets a listener leave its event early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<ObjectId> listenerOwner) : listenerOwner_(std::move(listenerOwner)) {}

    void Unsubscribe() {
        if (const auto owner = listenerOwner_.lock()) *owner = {};
    }

private:
    std::weak_ptr<ObjectId> listenerOwner_;
};

/// A list of listeners, called in the order they subscribed. Each leaves when its owner ends.
template <class... Args>
class Event {
public:
    Subscription Subscribe(const Object& owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, HasLeft);
        const auto& listener =
            listeners_.emplace_back(std::make_shared<Listener>(Listener{owner.Id(), std::move(callback)}));
        return Subscription(std::shared_ptr<ObjectId>(listener, &listener->owner));
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Object& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == owner.Id()) listener->owner = {};
        }
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners_, {})) listener->owner = {};
    }

    bool HasListeners() const { return !std::ranges::all_of(listeners_, HasLeft); }

    /// Calls those who listen now and have not left by their turn. A listener may destroy the event itself;
    /// its exception reaches the caller.
    void Raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (!HasLeft(listener)) listener->callback(args...);
        }
    }

private:
    struct Listener {
        ObjectId owner;
        std::function<void(Args...)> callback;
    };

    static bool HasLeft(const std::shared_ptr<Listener>& listener) { return !listener->owner.IsAlive(); }

    std::vector<std::shared_ptr<Listener>> listeners_;
};
