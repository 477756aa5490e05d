#pragma once

#include <memory>

#include "platform/sdk/sdk.h"

enum class HapticPreset { LightImpact, SoftImpact, MediumImpact, RigidImpact, HeavyImpact, Success };

/// The vibration motor.
class HapticsSdk : public Sdk<HapticsSdk> {
public:
    /// Has no motor.
    static std::unique_ptr<HapticsSdk> CreateDesktop();

    /// The global switch: while it is off, nothing is felt.
    virtual void SetHapticsActive(bool active) = 0;

    virtual void Play(HapticPreset preset) = 0;
    virtual void Vibrate(int milliseconds) = 0;
};
