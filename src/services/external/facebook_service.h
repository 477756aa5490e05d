/*
 * Declares the shared provider that passes reports to the app-events client, remembers whether
 * that client has been activated, and leaves two kinds of report empty.
 */
#pragma once

#include <string>

#include "services/external/external_analytics_provider_service_base.h"

/// The provider over the app-events client. Runs behind the consent gate.
class FacebookService final : public ExternalAnalyticsProviderServiceBase {
public:
    static FacebookService& Instance();

    FacebookService() : ExternalAnalyticsProviderServiceBase("Facebook") {}

    void Awake() override;

    void SendHardCodedValueEvent_Custom(const std::string& name, int value) override;
    void SendEvent_IAP(const std::string& itemName, const std::string& currency, float cost,
                       float dollarCost) override;
    void SendEvent_LevelEnded(int levelNum) override;
    void SendEvent_AdViewed(float virtualCost) override;
    // Nothing is sent here; SendEvent_AdViewed already carries the exact value of the same views.
    void SendEvent_AdViewedRounded(float /*virtualCostRounded*/) override {}
    void SendEvent_AdClicked(float virtualCpc) override;
    void SendEvent_FirstOpen() override {}

private:
    void InitCallback();
    void OnSDKInitialized();

    // Set at the first OnSDKInitialized and never cleared.
    bool sdkActive_ = false;
};
