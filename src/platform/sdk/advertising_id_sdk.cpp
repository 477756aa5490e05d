/*
 * Answers a request for the identifier from a launch setting, by a posted call. The setting is
 * read when the request is made, not when the answer runs. If it is empty, the answer carries only
 * an error and tracking stays off.
 */
#include "platform/sdk/advertising_id_sdk.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "platform/launch_settings.h"

namespace {

class DesktopAdvertisingId final : public AdvertisingIdSdk {
public:
    void Request(std::function<void(const AdvertisingIdAnswer&)> onAnswer) override {
        Scheduler::Post([onAnswer = std::move(onAnswer), id = LaunchSettings::Text("advertising_id")] {
            if (id.empty()) return onAnswer({.error = "this device has none"});
            onAnswer({.advertisingId = id, .trackingEnabled = true});
        });
    }
};

}  // namespace

std::unique_ptr<AdvertisingIdSdk> AdvertisingIdSdk::CreateDesktop() {
    return std::make_unique<DesktopAdvertisingId>();
}
