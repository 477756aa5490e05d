#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Reports the clicks of the buttons on its object, and plays the click sound, before their handlers run.
class ButtonAnalytics final : public Component {
public:
    bool ClickSound = true;

    void Awake() override;

private:
    /// Moves the handlers of `clickEvent` into `handlers`, to be run after the report.
    void Intercept(Event<>& clickEvent, Event<>& handlers);
    void OnClick(const Event<>& handlers);

    std::string btnName_;
    Event<> buttonHandlers_;
    Event<> animatedButtonHandlers_;
};
