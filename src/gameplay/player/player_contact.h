#pragma once

#include <string_view>

#include "engine/physics/trigger_listener.h"

/// The tag of the object that carries the player's collider.
inline constexpr std::string_view kPlayerTag = "Player";

/// A second base for a component that reacts when the player enters a collider on its object.
class PlayerContact : public TriggerListener {
public:
    void OnTriggerEnter2D(Collider2D& other) final;

protected:
    ~PlayerContact() = default;

    virtual void OnPlayerContact() = 0;
};
