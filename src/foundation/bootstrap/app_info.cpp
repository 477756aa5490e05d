/*
 * Works out the install's identity at start-up and keeps it in the namespace's variables. `Init`
 * fills the fields that depend on the device and the launch settings, and ends with the host name,
 * which is read from the prefs or else made and stored. `run_id` and the store links build their
 * text from those variables at each call, so the variables must be filled first.
 */
#include "foundation/bootstrap/app_info.h"

#include <fmt/format.h>

#include <random>

#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/state/state_property.h"
#include "foundation/state/vantrel_prefs.h"
#include "foundation/time/time_utils.h"
#include "platform/device.h"
#include "platform/launch_settings.h"

namespace AppInfo {
namespace {

constexpr char kHostnameKey[] = "hostname";
constexpr char kNoHostname[] = "-";
constexpr char kSideLoadInstaller[] = "com.google.android.packageinstaller";

// A random version 4 UUID: the third group starts with the digit 4, and the fourth puts 14 random
// bits under the top bits 10, so it runs from 8000 to bfff.
std::string NewGuid() {
    std::random_device entropy;
    const auto group = [&entropy] { return entropy() & 0xFFFF; };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), group(), group() >> 4,
                       group() >> 2 | 0x8000, group(), entropy());
}

std::string NewHostname() {
    // The threshold must be set before `Init`, which gets here when no host name is stored.
    if (InstallVersionIsAtLeast(first_app_ver_with_guid_as_hostname)) return NewGuid();
    return fmt::format("{}__{}__{}", Device::kTypeName, Device::Model(), Device::UniqueIdentifier());
}

}  // namespace

void Init(const std::string& systemName) {
    DebugX::MarkSet("AppInfo.Init");
    system_name = systemName;
    privacy_policy = LaunchSettings::Host("privacy_host") + "/privacy.html";
    const std::string installer = Device::InstallerName();
    env = installer.empty() || installer == kSideLoadInstaller ? "dev" : "production";
    component = "game";
    ver = Device::kAppVersion;
    verFloat = StringExtensions::ToFloat(ver);
    hostname = GetOrInitPersistedHostnameSafe();
}

bool IsProduction() {
    return env == "production";
}

std::string run_id() {
    return fmt::format("{}__{}", TimeUtils::StartUnixTimeMs(), hostname);
}

std::optional<std::string> android_store_link() {
    if (android_package_name.empty()) return std::nullopt;
    return LaunchSettings::Host("android_store_host") + "/store/apps/details?id=" + android_package_name;
}

std::optional<std::string> apple_store_link() {
    if (ios_app_id.empty()) return std::nullopt;
    return LaunchSettings::Host("apple_store_host") + "/app/" + system_name + "/id" + ios_app_id;
}

bool InstallVersionIsAtLeast(const std::string& minVer) {
    // A property of its own, because this runs before the state tree exists.
    const std::string stored = StringStateProperty("earliest_version").ToString();
    // With no stored first version, the running version counts as the first.
    const auto installed = StringExtensions::ToFloat(stored.empty() ? Device::kAppVersion : stored);
    if (!installed) {
        DebugX::LogError(fmt::format("non_float_ver earliest_version={}, min_ver={}, app_ver={}", stored,
                                     minVer, Device::kAppVersion));
    }
    const auto wanted = StringExtensions::ToFloat(minVer);
    // An unreadable `minVer` gives false without a log entry.
    return installed && wanted && *installed >= *wanted;
}

std::string GetOrInitPersistedHostnameSafe() {
    try {
        // A missing entry and a stored "-" both lead to a new name.
        std::string name = VantrelPrefs::GetString(kHostnameKey).value_or(kNoHostname);
        if (name == kNoHostname) {
            name = NewHostname();
            VantrelPrefs::SetString(kHostnameKey, name);
        }
        return name;
    } catch (const std::exception& error) {
        DebugX::LogError(std::string("failed to generate Hostname: ") + error.what());
        // This fallback is not stored, so the next run tries again.
        return "error";
    }
}

}  // namespace AppInfo
