#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/sdk.h"

/// Whether the device is in the European Economic Area. The numbers are stored.
enum class RegionStatus { Unknown = 0, InEEA = 1, NotInEEA = 2 };

/// The name of the value: "Unknown", "InEEA" or "NotInEEA".
const char* ToString(RegionStatus status);

/// The region of a two-letter country code in either case; `Unknown` only for an empty code.
RegionStatus RegionOfCountry(std::string_view countryCode);

/// The device's own check of which privacy rules apply to it.
class RegionSdk : public Sdk<RegionSdk> {
public:
    /// Has no means of its own: it answers `Unknown`, and only once the country lookup has had its say.
    static std::unique_ptr<RegionSdk> CreateDesktop();

    /// The package's name, for reports.
    virtual std::string Name() const = 0;

    /// Starts the check; `onDone` is called once.
    virtual void CheckRegion(std::function<void(RegionStatus)> onDone) = 0;

    /// Tells a running check that no better answer will come from the game's own country lookup.
    virtual void CountryLookupEnded() {}

    /// The method that decided the finished check, if one did.
    virtual std::optional<std::string> ValidationMethod() const = 0;

    virtual std::optional<std::string> CountryCodeViaLocale() const = 0;
    virtual std::optional<std::string> CountryCodeViaTelephony() const = 0;
};
