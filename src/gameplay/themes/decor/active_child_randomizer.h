#pragma once

#include "engine/scene/component.h"

/// Each time it is enabled, shows one child at random and hides the others.
class ActiveChildRandomizer : public Component {
public:
    void OnEnable() override;
};
