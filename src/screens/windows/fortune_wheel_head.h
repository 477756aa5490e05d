#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

class SpinWheelCanvas;

/// The wheel's pointer, which ticks each time a slice has passed it.
class FortuneWheelHead final : public Component, public TriggerListener {
public:
    Ref<SpinWheelCanvas> wheelCanvas;

    void OnTriggerExit2D(Collider2D& slice) override;
};
