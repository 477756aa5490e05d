/*
 * Gives one fixed answer, both through the callback and from `Attribution`. `Start` sets the flag
 * at once, so `Attribution` has the answer without waiting for the posted callback.
 */
#include "platform/sdk/attribution_sdk.h"

#include <utility>

#include "engine/async/scheduler.h"

namespace {

constexpr char kOrganic[] = R"({"attribution":"false"})";

class DesktopAttributionSdk final : public AttributionSdk {
public:
    void Start(Settings settings) override {
        started_ = true;
        // Both are needed: calling an empty `std::function` would throw.
        if (!settings.retrieveAttribution || !settings.onAttribution) return;
        Scheduler::Post([onAttribution = std::move(settings.onAttribution)] { onAttribution(kOrganic); });
    }

    bool IsInitialized() const override { return started_; }
    void SetIdentityLink(const std::map<std::string, std::string>&) override {}
    std::string Attribution() const override { return started_ ? kOrganic : ""; }

private:
    bool started_ = false;
};

}  // namespace

std::unique_ptr<AttributionSdk> AttributionSdk::CreateDesktop() {
    return std::make_unique<DesktopAttributionSdk>();
}
