#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/sdk.h"

struct AdvertisingIdAnswer {
    std::string advertisingId = {};
    bool trackingEnabled = false;
    /// Why there is no identifier; empty on success.
    std::string error = {};
};

/// The device's advertising identifier.
class AdvertisingIdSdk : public Sdk<AdvertisingIdSdk> {
public:
    /// A desktop has one only through the launch setting `advertising_id`.
    static std::unique_ptr<AdvertisingIdSdk> CreateDesktop();

    /// `onAnswer` is called once.
    virtual void Request(std::function<void(const AdvertisingIdAnswer&)> onAnswer) = 0;
};
