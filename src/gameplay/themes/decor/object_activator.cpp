/*
 * Entering and leaving both go through one tag check, so colliders with another tag change
 * nothing; leaving matters only with `deactivateOnExit`.
 */
#include "gameplay/themes/decor/object_activator.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/game_object.h"

void ObjectActivator::OnTriggerEnter2D(Collider2D& other) {
    SetObjectsActive(other, true);
}

void ObjectActivator::OnTriggerExit2D(Collider2D& other) {
    if (deactivateOnExit) SetObjectsActive(other, false);
}

void ObjectActivator::SetObjectsActive(const Collider2D& cause, bool active) const {
    if (cause.GetObject().tag != activatorTag) return;
    for (const Ref<GameObject>& object : objects) {
        // An empty entry in the list is skipped.
        if (object) object->SetActive(active);
    }
}
