/*
 * Answers questions about the machine, the locale and the install from kernel files, system calls,
 * the environment, the preferences and the launch settings. Results are not cached here, so a
 * later call can see a changed battery or network. The file-reading helpers return an empty string
 * for a missing fact, and the public functions turn that into their own fallback.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/launch_settings.h"
#include "platform/number_text.h"
#include "platform/preferences.h"

namespace {

constexpr const char* kIdentifierKey = "device_identifier";

utsname SystemNames() {
    // Zeroed first, so that the names are empty strings if the call fails.
    utsname names{};
    uname(&names);
    return names;
}

// The file repeats its fields for each processor; the first match wins. A line "cpu MHz", tabs, ":
// 2400.000" yields "2400.000".
std::string CpuInfo(std::string_view field) {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        const size_t separator = line.find(": ");
        if (line.starts_with(field) && separator != std::string::npos) return line.substr(separator + 2);
    }
    return "";
}

// Reads one line from the first battery listed, skipping mains adapters and the like. Without the
// folder the loop has no entries and the result is empty.
std::string BatteryFact(const char* fileName) {
    std::error_code ignored;
    for (const auto& supply : std::filesystem::directory_iterator("/sys/class/power_supply", ignored)) {
        if (!supply.path().filename().string().starts_with("BAT")) continue;
        std::ifstream file(supply.path() / fileName);
        std::string line;
        std::getline(file, line);
        return line;
    }
    return "";
}

// "de_DE" of "de_DE.UTF-8@euro"; empty for the "C" locale.
std::string LocaleName() {
    // In order of precedence, as POSIX has it; a variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string name = locale.substr(0, locale.find_first_of(".@"));
        // The encoding is already cut off, so "C.UTF-8" ends up here as "C" too.
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return "";
}

}  // namespace

namespace Device {

std::string Model() {
    return SystemNames().machine;
}

std::string UniqueIdentifier() {
    std::string identifier = Preferences::GetString(kIdentifierKey);
    if (identifier.empty()) {
        // Not the game's random source: two installs played with one seed are still two devices.
        std::random_device entropy;
        // Padding keeps the length at 32: a draw of 0x1f becomes "0000001f".
        identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Preferences::SetString(kIdentifierKey, identifier);
    }
    return identifier;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return std::string(names.sysname) + " " + names.release;
}

std::string ProcessorType() {
    return CpuInfo("model name");
}

int ProcessorFrequencyMhz() {
    // The fraction is dropped, so "2399.998" gives 2399.
    return static_cast<int>(NumberText::ParseDouble(CpuInfo("cpu MHz")).value_or(0));
}

int ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

int SystemMemoryMb() {
    // Multiplied before dividing, to lose no partial megabyte: 4194304 pages of 4096 bytes give
    // 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

float BatteryLevel() {
    const auto percent = NumberText::ParseFloat(BatteryFact("capacity"));
    // The file holds a whole percentage, so "87" becomes 0.87; -1 keeps a missing battery apart
    // from an empty one.
    return percent ? *percent / 100 : -1;
}

std::string BatteryStatus() {
    const std::string status = BatteryFact("status");
    if (status == "Not charging") return "NotCharging";
    return status.empty() ? "Unknown" : status;
}

std::string InstallerName() {
    return LaunchSettings::Text("installer");
}

std::string LocaleLanguage() {
    const std::string name = LocaleName();
    return name.substr(0, name.find('_'));
}

std::string LocaleCountry() {
    const std::string name = LocaleName();
    const size_t separator = name.find('_');
    // A locale without a region, such as "eo", has a language but no country.
    return separator == std::string::npos ? "" : name.substr(separator + 1);
}

std::optional<std::string> TelephonyCountry() {
    std::string code = LaunchSettings::Text("telephony_country");
    if (code.empty()) return std::nullopt;
    return code;
}

bool IsInternetReachable() {
    if (LaunchSettings::Flag("offline")) return false;
    ifaddrs* interfaces = nullptr;
    // A sandbox may hide the interfaces; let the request itself find out then.
    if (getifaddrs(&interfaces) != 0) return true;
    bool anyUp = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        anyUp |= (each->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return anyUp;
}

}  // namespace Device
