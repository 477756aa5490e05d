#pragma once

#include "engine/scene/component.h"

/// Sits beside the animator of the hero's visual and passes its clip events on to the player.
class PlayerAnimEvents final : public Component {
public:
    static constexpr const char* kLandingEffectEnded = "OnLandingEffectEnded";
    static constexpr const char* kEatingEffectEnded = "OnEatingEffectEnded";
    static constexpr const char* kIdleAnimStarted = "OnIdleAnimStarted";

    void Awake() override;
};
