#pragma once

#include <string>
#include <string_view>

/// Facts about the operating system and the device. Main thread only; has no dependencies.
namespace OSUtils {

enum class DeviceType { Phone = 0, Tablet = 1, Unknown = 2 };

struct OsData {
    std::string name;
    std::string majorVersion;
};

/// The running system. Throws when its description lacks the version.
OsData GetOsData();
/// Reads a description such as "Android OS 10 / API-29".
OsData ParseOsData(const std::string& description);

DeviceType GetDeviceType();
/// Classifies a screen by its size in pixels and its dots per inch.
DeviceType DeviceTypeOfScreen(int width, int height, float dpi);
/// "Phone", "Tablet" or "Unknown".
std::string_view DeviceTypeName(DeviceType type);

/// The platform in configuration file names and addresses. Everything but an iPhone is "android".
std::string GetPlatform();
/// The running platform as beacons name it: "LinuxPlayer" or "LinuxEditor".
std::string RuntimePlatformName();
/// Whether the running platform is that phone system; a desktop that uses its settings is not.
bool IsAndroid();
bool IsIos();

}  // namespace OSUtils
