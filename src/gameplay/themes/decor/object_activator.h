#pragma once

#include <string>
#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"

/// Activates objects when something with a certain tag enters the trigger beside it.
class ObjectActivator : public Component, public TriggerListener {
public:
    std::string activatorTag;
    bool deactivateOnExit = false;
    std::vector<Ref<GameObject>> objects;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    void SetObjectsActive(const Collider2D& cause, bool active) const;
};
