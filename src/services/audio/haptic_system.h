#pragma once

#include "foundation/bootstrap/singleton.h"

enum class HapticPreset;

/// Touch feedback, switched by the stored setting and limited in rate outside iOS. The static calls do
/// nothing while the scene has no haptic system.
class HapticSystem final : public SingletonDontDestroy<HapticSystem> {
public:
    /// Unscaled seconds that must pass between two vibrations.
    float AndroidRateLimitSeconds = 1;
    /// Seconds of a full `Smooth` vibration.
    float duration = 0.2f;

    static bool Enabled();

    static void VibrateLight();
    static void VibrateSoft();
    static void VibrateMedium();
    static void VibrateRigid();
    static void VibrateHeavy();
    static void VibrateSuccess();

    /// A short vibration whose length follows `ratio`, from 0 to 1.
    void Smooth(float ratio);

protected:
    void SingletonAwake() override;

private:
    static void Vibrate(HapticPreset preset);
    void HapticEnabledOnOnChange(bool doHaptic);
    bool RateLimitAllowed();

    float androidLastVibrate_ = 0;
    /// When the running smooth vibration began, in unscaled seconds; negative for none.
    float start_ = -1;
};
