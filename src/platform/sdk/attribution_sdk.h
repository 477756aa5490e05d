#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/sdk.h"

/// Tells which campaign, if any, led to this install.
class AttributionSdk : public Sdk<AttributionSdk> {
public:
    enum class LogLevel { None, Error, Warning, Info, Debug };

    /// Applied in the order of the fields.
    struct Settings {
        LogLevel logLevel = LogLevel::None;
        std::string appGuid = {};
        bool retrieveAttribution = false;
        bool intelligentConsentManagement = false;
        std::string partnerName = {};
        std::string partnerApp = {};
        bool sleep = false;
        /// Left as it was in earlier runs when absent.
        std::optional<bool> appLimitAdTracking = {};
        /// Receives the attribution as JSON text.
        std::function<void(const std::string&)> onAttribution = {};
        std::function<void()> onConsentStatusChange = {};
    };

    /// Calls every install organic.
    static std::unique_ptr<AttributionSdk> CreateDesktop();

    virtual void Start(Settings settings) = 0;
    virtual bool IsInitialized() const = 0;

    /// Ties the install to identifiers of the game's own.
    virtual void SetIdentityLink(const std::map<std::string, std::string>& identities) = 0;

    /// The attribution as JSON text; empty while it is not known.
    virtual std::string Attribution() const = 0;
};
