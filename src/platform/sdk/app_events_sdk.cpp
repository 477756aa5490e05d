/*
 * Goes through the client's startup without any provider behind it: `Init` posts a task that marks
 * the client ready and reports back. The logging calls do nothing, before or after that.
 */
#include "platform/sdk/app_events_sdk.h"

#include <utility>

#include "engine/async/scheduler.h"

namespace {

class DesktopAppEventsSdk final : public AppEventsSdk, private Object {
public:
    bool IsInitialized() const override { return initialized_; }

    void Init(std::function<void()> onDone, std::function<void(bool)>) override {
        Scheduler::Post(*this, [this, onDone = std::move(onDone)] {
            // Set before the callback, so that code run by `onDone` already sees the client as
            // initialized.
            initialized_ = true;
            onDone();
        });
    }

    void SetAutoLogAppEventsEnabled(bool) override {}
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const Json&) override {}
    void LogPurchase(float, const std::string&, const Json&) override {}

private:
    bool initialized_ = false;
};

}  // namespace

std::unique_ptr<AppEventsSdk> AppEventsSdk::CreateDesktop() {
    return std::make_unique<DesktopAppEventsSdk>();
}
