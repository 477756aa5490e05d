/*
 * Runs the recipe inside `Scene::Build` and applies the placement after it, so that a given
 * position or rotation wins and is in place before the object's components wake.
 */
#include "engine/scene/object_template.h"

#include <stdexcept>

#include "engine/scene/scene.h"

GameObject& ObjectTemplate::Instantiate(const Placement& placement) const {
    if (!build_) throw std::invalid_argument("The template to instantiate is not set");
    return Scene::Build(name_, placement.parent, [&](GameObject& object) {
        build_(object);
        if (placement.position) object.SetPosition(*placement.position);
        if (placement.rotation) object.SetRotation(*placement.rotation);
    });
}
