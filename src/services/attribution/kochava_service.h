#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "foundation/bootstrap/service_base.h"
#include "platform/sdk/attribution_sdk.h"

/// Where an install came from, in the same words for every network.
struct AttribData {
    std::optional<bool> organic;
    std::string network = "UNKNOWN";
    /// How the install was matched.
    std::string sub_network = "UNKNOWN";
    /// "organic", or network and sub-network joined by a colon.
    std::string attrib = "UNKNOWN";
    std::optional<std::string> campaign;
    std::optional<std::string> ad_set;
    std::optional<std::string> creative;
    std::optional<std::string> ad_id;
    std::optional<std::string> click_id;
};

void to_json(Json& json, const AttribData& data);

/// Starts the install-attribution client and reports its answer. Runs behind the consent gate.
class KochavaService final : public ServiceBaseOf<KochavaService> {
public:
    std::string appGUID_Editor;
    std::string appGUID_iOS;
    std::string appGUID_Android;
    std::string appGUID_WindowsStoreUWP;
    std::string appGUID_WindowsPC;
    std::string appGUID_MacOS;
    std::string appGUID_Linux;
    std::string appGUID_WebGL;
    std::string kochavaPartnerName;
    std::string kochavaPartnerApp;
    /// Given to the client in an install's first run only.
    bool appAdLimitTracking = false;
    AttributionSdk::LogLevel logLevel = AttributionSdk::LogLevel::None;
    bool sleepOnStart = false;
    bool requestAttributionCallback = true;
    bool intelligentConsentManagement = false;
    bool manualManagedConsentRequirements = false;

    KochavaService();

    void Awake() override;

    /// The client's attribution text; empty until it has started.
    static std::string GetAttribution();
    static void OnAttributionChange(const std::string& attribution);
    static void OnStatusChange();
    static AttribData ExtractAttribData(const Json& data);
};
