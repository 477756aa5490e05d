/*
 * Answers region questions from a fixed list of country codes and from what the device reports
 * about itself. The desktop check keeps its callback until `CountryLookupEnded` arrives and then
 * posts `Unknown`, so without that call the check stays open.
 */
#include "platform/sdk/region_sdk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/async/scheduler.h"
#include "platform/device.h"

namespace {

/// The EEA and the countries and territories with rules like it.
constexpr std::array<std::string_view, 44> kRegionCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
    "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "PF",
    "TF", "EL", "UK", "IS", "LI", "NO", "CH", "AL", "BA", "MK", "XK", "ME", "RS", "TR"};

class DesktopRegionSdk final : public RegionSdk {
public:
    std::string Name() const override { return "DesktopRegion"; }

    // One callback is held at a time: a second check before the answer replaces the first one's
    // callback.
    void CheckRegion(std::function<void(RegionStatus)> onDone) override { onDone_ = std::move(onDone); }

    void CountryLookupEnded() override {
        if (onDone_) {
            // The exchange empties the member at once, so a repeated call posts no second answer.
            // The posted function owns the callback and does not touch this object.
            Scheduler::Post([onDone = std::exchange(onDone_, {})] { onDone(RegionStatus::Unknown); });
        }
    }

    std::optional<std::string> ValidationMethod() const override { return std::nullopt; }

    std::optional<std::string> CountryCodeViaLocale() const override {
        std::string code = Device::LocaleCountry();
        return code.empty() ? std::nullopt : std::optional(std::move(code));
    }

    std::optional<std::string> CountryCodeViaTelephony() const override { return Device::TelephonyCountry(); }

private:
    std::function<void(RegionStatus)> onDone_;
};

}  // namespace

const char* ToString(RegionStatus status) {
    if (status == RegionStatus::InEEA) return "InEEA";
    return status == RegionStatus::NotInEEA ? "NotInEEA" : "Unknown";
}

// Lengths must agree as well: "gb" is raised to "GB" and matches, while "GBR" matches nothing and
// gives `NotInEEA`.
RegionStatus RegionOfCountry(std::string_view countryCode) {
    if (countryCode.empty()) return RegionStatus::Unknown;
    const auto matches = [countryCode](std::string_view listed) {
        // The `unsigned char` parameter matters, since `std::toupper` is undefined for negative
        // values.
        return std::ranges::equal(listed, countryCode,
                                  [](char a, unsigned char b) { return a == std::toupper(b); });
    };
    return std::ranges::any_of(kRegionCodes, matches) ? RegionStatus::InEEA : RegionStatus::NotInEEA;
}

std::unique_ptr<RegionSdk> RegionSdk::CreateDesktop() {
    return std::make_unique<DesktopRegionSdk>();
}
