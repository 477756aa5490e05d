/*
 * Picks the application key for the platform and, on Android, for an install's part in an
 * experiment. Control starts in GetAppKey, which first copies due configuration values into
 * InfraState and then decides from the stored copy alone. The stored minimum version is checked
 * first; after that the stored key names a configuration entry, whose value is compared with the
 * stored B and C values. Whatever fits no variant ends at the base Android key.
 */
#include "monetisation/ads/mediation_app_key.h"

#include <optional>

#include <fmt/format.h>

#include "config/rc_base.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/date_time.h"

namespace {

std::string TextOf(const StringStateProperty& property) {
    return property.Value().value_or("");
}

// Brings a value of varying JSON type to text, so that it can be compared with the stored variant
// values. Those must be spelled as here: true becomes "True", 2.0 becomes "2", and 12345678
// becomes "1.234568e+07", since seven significant digits are kept. Null, arrays and objects give
// an empty text.
std::string ConfigValueText(const std::string& key) {
    const Json value = RCBase::GetValue(key);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_number() ? fmt::format("{:.7g}", value.get<double>()) : "";
}

void UpdateFromConfigToState() {
    const ConfigBase& conf = RCBase::conf();
    const std::string& startText = conf.ads_appkey_start_date_utc;
    // Without a start date nothing is overwritten, so settings stored by an earlier call go on
    // deciding.
    if (startText.empty()) return;

    const std::optional<DateTime> start = DateTime::Parse(startText);
    // Writing the date back must give the same text, which refuses a date that parses but is
    // spelled differently from DateText.
    if (!start || start->DateText() != startText) {
        DebugX::LogWarning(fmt::format(
            "ISAds cannot UpdateFromConfigToState as ads_appkey_start_date_utc is not a valid date '{}'",
            startText));
        return;
    }
    if (const DateTime now = DateTime::UtcNow(); now < *start) {
        DebugX::Log(
            fmt::format("ISAds will not UpdateFromConfigToState as UTC date now '{} < start date UTC {}",
                        now.DateText(), startText));
        return;
    }
    // Once the date has come, each call writes all four again, so later configuration changes
    // still reach the stored copy.
    InfraState& state = InfraState::Instance();
    state.AppkeyExpConfKey.SetValue(conf.ads_appkey_conf_key);
    state.AppkeyExpBVal.SetValue(conf.ads_appkey_b_conf_val);
    state.AppkeyExpCVal.SetValue(conf.ads_appkey_c_conf_val);
    state.AppkeyMinInstallVer.SetValue(conf.ads_appkey_min_install_ver);
}

// B is tested first, so it wins if both variants hold the same value.
std::string KeyForExperimentValue(const std::string& value) {
    const std::string valueB = TextOf(InfraState::Instance().AppkeyExpBVal);
    const std::string valueC = TextOf(InfraState::Instance().AppkeyExpCVal);
    if (value == valueB || value == valueC) {
        DebugX::Log(fmt::format("ISAds init to appkey {} as AppkeyExpConfKey value is '{}'",
                                value == valueB ? "B" : "C", value));
        return value == valueB ? AppInfo::mediation_appKey_android_B : AppInfo::mediation_appKey_android_C;
    }
    DebugX::LogWarning(
        fmt::format("ISAds init to base appkey as AppkeyExpConfKey value '{}' doesn't match B '{}' or C '{}'",
                    value, valueB, valueC));
    return AppInfo::mediation_appKey_android;
}

}  // namespace

std::string GetAppKey() {
    if (OSUtils::IsIos()) return AppInfo::mediation_appKey_ios;
    // Must come before the reads below, so that an experiment starting now already counts in this
    // call.
    UpdateFromConfigToState();

    const InfraState& state = InfraState::Instance();
    const std::string minVersion = TextOf(state.AppkeyMinInstallVer);
    // An empty minimum lets every install version through.
    if (!minVersion.empty() && !AppInfo::InstallVersionIsAtLeast(minVersion)) {
        DebugX::Log(fmt::format("ISAds init to base appkey as install ver '{}' < '{}' AppkeyMinVer",
                                TextOf(state.EarliestVersion), minVersion));
        return AppInfo::mediation_appKey_android;
    }
    const std::string confKey = TextOf(state.AppkeyExpConfKey);
    return confKey.empty() ? AppInfo::mediation_appKey_android
                           : KeyForExperimentValue(ConfigValueText(confKey));
}
