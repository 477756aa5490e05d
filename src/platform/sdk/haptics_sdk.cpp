/*
 * Takes haptics calls on a platform without a motor and returns at once, so callers need no
 * platform check.
 */
#include "platform/sdk/haptics_sdk.h"

namespace {

class DesktopHapticsSdk final : public HapticsSdk {
public:
    void SetHapticsActive(bool) override {}
    void Play(HapticPreset) override {}
    void Vibrate(int) override {}
};

}  // namespace

std::unique_ptr<HapticsSdk> HapticsSdk::CreateDesktop() {
    return std::make_unique<DesktopHapticsSdk>();
}
