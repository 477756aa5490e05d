#pragma once

#include <string>

#include "engine/scene/component.h"

/// Leaves its object active only in some editions.
class SystemActiveGameObject final : public Component {
public:
    /// Edition identifiers, separated by ";" or "|".
    std::string system_names;

    void Start() override;
};

/// Deactivates its object on the phone systems that are not ticked; elsewhere it does nothing.
class OSGameObjectSetActive final : public Component {
public:
    bool iOS = false;
    bool Android = false;

    void Start() override;
};
