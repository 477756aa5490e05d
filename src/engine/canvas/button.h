#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

/// Raises an event when it is clicked.
class Button : public Selectable {
public:
    /// May be replaced as a whole: `std::exchange(button.onClick, {})` hands over its listeners.
    Event<> onClick;

    void OnClick() override { onClick.Raise(); }
};
