/*
 * Parses the system's description text into a name and version, and sorts screens into phones and
 * tablets. The getters read the live device and hand its values to `ParseOsData` and
 * `DeviceTypeOfScreen`, which work on their arguments alone.
 */
#include "foundation/helpers/os_utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/display.h"
#include "foundation/async/exception_utils.h"
#include "foundation/helpers/string_extensions.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace OSUtils {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

std::string Word(const std::string& description, size_t index) {
    // `Split` keeps empty parts here, so two blanks in a row shift the index. `at` throws
    // `std::out_of_range` when the word is missing.
    return StringExtensions::Split(description, " ").at(index);
}

std::string FirstNumber(const std::string& description) {
    constexpr char kDigits[] = "0123456789";
    const size_t start = description.find_first_of(kDigits);
    if (start == std::string::npos) throw std::runtime_error("'" + description + "' names no version");
    // Stops at the first non-digit, so "Mac OS X 10.15.7" gives "10". When the digits end the
    // text, the huge length makes `substr` take the rest.
    return description.substr(start, description.find_first_not_of(kDigits, start) - start);
}

}  // namespace

OsData GetOsData() {
    return ParseOsData(Device::OperatingSystem());
}

OsData ParseOsData(const std::string& description) {
    if (description.starts_with("Windows")) return {"Windows", Word(description, 1)};
    if (description.starts_with("Mac OS")) return {"Mac OS", FirstNumber(description)};
    if (description.starts_with("iPhone OS") || description.starts_with("iOS")) {
        return {"iPhone OS", FirstNumber(description)};
    }
    if (description.starts_with("Android OS")) return {"Android OS", Word(description, 2)};
    return {"Other", description};
}

DeviceType GetDeviceType() {
    return ExceptionUtils::TryEvaluate(
        [] { return DeviceTypeOfScreen(Display::PixelSize().x, Display::PixelSize().y, Display::Dpi()); },
        DeviceType::Unknown);
}

DeviceType DeviceTypeOfScreen(int width, int height, float dpi) {
    const auto [shortSide, longSide] = std::minmax(width, height);
    // Also keeps the division below from dividing by zero.
    if (shortSide <= 0) return DeviceType::Unknown;
    // Compares the diagonal in pixels with the limit in inches times the density. 2048 x 1536 at
    // 264 dpi has 2560 against 1716 and counts as large.
    const bool isLarge = std::hypot(width, height) > kLargestPhoneInches * dpi;
    // The integer quotient is below 2 exactly when the true ratio is. A 2400 x 1080 screen gives 2
    // and is a phone at any density.
    return isLarge && longSide / shortSide < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

std::string_view DeviceTypeName(DeviceType type) {
    if (type == DeviceType::Phone) return "Phone";
    return type == DeviceType::Tablet ? "Tablet" : "Unknown";
}

std::string GetPlatform() {
    return IsIos() ? "ios" : "android";
}

std::string RuntimePlatformName() {
    return Platform::IsEditor() ? "LinuxEditor" : "LinuxPlayer";
}

bool IsAndroid() {
    return RuntimePlatformName() == "Android";
}

bool IsIos() {
    return RuntimePlatformName() == "IPhonePlayer";
}

}  // namespace OSUtils
