#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "foundation/bootstrap/service_base.h"

enum class InitState { Uninitialized = 0, Initialized = 1, Failed = 2 };

/// An outside analytics provider, whose calls wait until its client is ready.
class ExternalAnalyticsProviderServiceBase : public ServiceBase {
public:
    /// Raised once the client has started or failed to.
    Event<> OnInitComplete;

    InitState GetInitState() const { return initState_; }

    /// Runs the action now or once the client is ready; drops it when the client has failed.
    void RunAfterInit(std::function<void()> action);

    /// Reports that the counter `name` has reached the milestone `value`.
    virtual void SendHardCodedValueEvent_Custom(const std::string& name, int value) = 0;
    /// `cost` is in `currency`.
    virtual void SendEvent_IAP(const std::string& itemName, const std::string& currency, float cost,
                               float dollarCost) = 0;
    virtual void SendEvent_LevelEnded(int levelNum) = 0;
    /// In dollars.
    virtual void SendEvent_AdViewed(float virtualCost) = 0;
    /// In dollars, from whole cents.
    virtual void SendEvent_AdViewedRounded(float virtualCostRounded) = 0;
    virtual void SendEvent_AdClicked(float virtualCpc) = 0;
    virtual void SendEvent_FirstOpen() = 0;

protected:
    explicit ExternalAnalyticsProviderServiceBase(std::string providerName)
        : providerName_(std::move(providerName)) {}

    void SetInitState(InitState state) { initState_ = state; }
    /// Once the client's answer is set: runs the waiting actions, or reports the failure.
    void AfterInitComplete();

private:
    InitState initState_ = InitState::Uninitialized;
    std::vector<std::function<void()>> actions_;
    std::string providerName_;
};
