/*
 * Sends haptic presets to the client when a system exists and the rate limit permits. The stored
 * setting reaches the client on waking and after every change, and Vibrate relies on that, whereas
 * Smooth checks the setting itself.
 */
#include "services/audio/haptic_system.h"

#include "engine/core/time.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/state/infra_state.h"
#include "platform/sdk/haptics_sdk.h"

void HapticSystem::SingletonAwake() {
    // Waking only passes the setting on; a later switch to on also gives a heavy vibration as
    // confirmation.
    HapticEnabledOnOnChange(false);
    InfraState::Instance().HapticEnabled.OnChangeNoParams.Subscribe(
        *this, [this] { HapticEnabledOnOnChange(true); });
}

bool HapticSystem::Enabled() {
    return InfraState::Instance().HapticEnabled.Value();
}

void HapticSystem::VibrateLight() {
    Vibrate(HapticPreset::LightImpact);
}

void HapticSystem::VibrateSoft() {
    Vibrate(HapticPreset::SoftImpact);
}

void HapticSystem::VibrateMedium() {
    Vibrate(HapticPreset::MediumImpact);
}

void HapticSystem::VibrateRigid() {
    Vibrate(HapticPreset::RigidImpact);
}

void HapticSystem::VibrateHeavy() {
    Vibrate(HapticPreset::HeavyImpact);
}

void HapticSystem::VibrateSuccess() {
    Vibrate(HapticPreset::Success);
}

void HapticSystem::Smooth(float ratio) {
    if (!Enabled() || !RateLimitAllowed()) return;
    if (start_ < 0) {
        start_ = Time::UnscaledNow();
        if (OSUtils::GetPlatform() == "android") {
            // In milliseconds: a duration of 0.2 and a ratio of 0.5 give 100.
            HapticsSdk::Instance().Vibrate(static_cast<int>(duration * 1000 * ratio));
        }
    } else if (Time::UnscaledNow() - start_ > duration) {
        start_ = -1;
    }
}

void HapticSystem::Vibrate(HapticPreset preset) {
    if (TryInstance() && instance().RateLimitAllowed()) HapticsSdk::Instance().Play(preset);
}

void HapticSystem::HapticEnabledOnOnChange(bool doHaptic) {
    HapticsSdk::Instance().SetHapticsActive(Enabled());
    if (doHaptic && Enabled()) VibrateHeavy();
}

bool HapticSystem::RateLimitAllowed() {
    if (OSUtils::IsIos()) return true;
    // With a limit of 1 second, a call at 10.0 passes, one at 10.6 is refused and one at 11.2
    // passes, since a refusal doesn't restart the wait.
    if (Time::UnscaledNow() - androidLastVibrate_ <= AndroidRateLimitSeconds) return false;
    androidLastVibrate_ = Time::UnscaledNow();
    return true;
}
