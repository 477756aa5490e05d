#pragma once

#include <optional>
#include <string>

/// Facts about this machine and this install. A fact that cannot be found is empty or 0.
namespace Device {

/// The version of the app; it has to parse as a number.
inline constexpr const char* kAppVersion = "1.0";

/// The kind of device, as analytics name it.
inline constexpr const char* kTypeName = "Desktop";

/// The processor architecture, such as "x86_64".
std::string Model();

/// 32 random hex digits, made on first use and kept in the preferences; never derived from the hardware.
std::string UniqueIdentifier();

/// The system's name and release, such as "Linux 6.1.0".
std::string OperatingSystem();

std::string ProcessorType();
int ProcessorFrequencyMhz();
int ProcessorCount();
int SystemMemoryMb();

/// The charge from 0 to 1, or -1 without a battery.
float BatteryLevel();

/// "Charging", "Discharging", "NotCharging", "Full" or "Unknown".
std::string BatteryStatus();

/// The store that installed the app (launch setting `installer`); empty for a development install.
std::string InstallerName();

/// The language of the user's locale, such as "de".
std::string LocaleLanguage();

/// The country of the user's locale, such as "DE".
std::string LocaleCountry();

/// The phone network's country code. A desktop has one only through the launch setting `telephony_country`.
std::optional<std::string> TelephonyCountry();

/// True while any network interface is up, loopback included, unless the launch setting `offline` is on.
bool IsInternetReachable();

}  // namespace Device
