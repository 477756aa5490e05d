#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "platform/sdk/sdk.h"

/// An outside analytics provider's client.
class AppEventsSdk : public Sdk<AppEventsSdk> {
public:
    /// Starts successfully and drops every event.
    static std::unique_ptr<AppEventsSdk> CreateDesktop();

    virtual bool IsInitialized() const = 0;

    /// `onDone` runs after success and failure alike.
    /// `onHideGame` runs when the client covers or uncovers the game.
    virtual void Init(std::function<void()> onDone, std::function<void(bool isGameShown)> onHideGame) = 0;

    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void ActivateApp() = 0;

    /// `parameters` is an object, or null for none.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Json& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Json& parameters) = 0;
};
