/*
 * Fills `AppInfo` for one edition from a constant table and the launch settings.
 * `ApplyEditionTable` finds the row by its identifier, copies what the row holds, and reads the
 * keys and ad units from the settings. The ad units of both platforms are built by the same two
 * helpers, which differ per platform only in the setting names that they compose.
 */
#include "foundation/edition/edition_table.h"

#include <algorithm>
#include <string_view>

#include "foundation/bootstrap/app_info.h"
#include "platform/launch_settings.h"

namespace {

struct Edition {
    std::string_view identifier;
    std::string_view title;
    std::string_view attributionAppId = {};
    // When false, `ApplyEditionTable` leaves the mediation key in `AppInfo` as it was and doesn't
    // read its setting.
    bool hasMediationKey = true;
};

// Designated initializers must follow the order of the members; a member left out keeps its
// default from `Edition`.
constexpr Edition kEditions[] = {
    {.identifier = "quillomar", .title = "Quillomar", .attributionAppId = "_______________"},
    {.identifier = "brentavo", .title = "Brentavo", .hasMediationKey = false},
    {.identifier = "feldrune", .title = "Feldrune"},
    {.identifier = "sorvinta", .title = "Sorvinta"},
    {.identifier = "tavelline", .title = "Tavelline"},
    {.identifier = "grumhollow", .title = "Grumhollow"},
};

/// The launch setting "ad_unit_<network>_<placement>". Unset, the unit is named like the setting, which is
/// all that the desktop's stand-in ads need.
std::string AdUnit(const std::string& network, const std::string& placement) {
    // For example, network "mediation_android" and placement "regular" give
    // "ad_unit_mediation_android_regular".
    const std::string key = "ad_unit_" + network + "_" + placement;
    return LaunchSettings::Text(key, key);
}

AppInfo::MediationAdUnits MediationAdUnitsOn(const std::string& platform) {
    const std::string network = "mediation_" + platform;
    // The placement is part of the setting's name and doesn't always repeat the field's:
    // `demand_only_mediation_root` reads the setting that ends in "mediation_root".
    return {
        .interstitial_regular = AdUnit(network, "regular"),
        .interstitial_single = AdUnit(network, "single"),
        .interstitial_round_robin = AdUnit(network, "round_robin"),
        .interstitial_backfill = AdUnit(network, "backfill"),
        .interstitial_alt = AdUnit(network, "alt"),
        .interstitial_mediation_sub = AdUnit(network, "mediation_sub"),
        .rewarded = AdUnit(network, "rewarded"),
        .demand_only_mediation_root = AdUnit(network, "mediation_root"),
    };
}

AppInfo::NetworkAdUnits NetworkAdUnitsOn(const std::string& platform) {
    const std::string network = "network_" + platform;
    return {
        .interstitial_regular = AdUnit(network, "regular"),
        .interstitial_single = AdUnit(network, "single"),
        .interstitial_round_robin = AdUnit(network, "round_robin"),
        .interstitial_backfill = AdUnit(network, "backfill"),
        .interstitial_qd_head = AdUnit(network, "qd_head"),
        .interstitial_al_head = AdUnit(network, "al_head"),
        .interstitial_mediation_sub = AdUnit(network, "mediation_sub"),
        .rewarded = AdUnit(network, "rewarded"),
    };
}

}  // namespace

void ApplyEditionTable(const std::string& identifier) {
    // Both flags are cleared before the lookup, so they are off for an unknown identifier too.
    AppInfo::LoadConfigMab = false;
    AppInfo::LoadRemoteConfig = false;
    // The projection compares only the `identifier` of each row, and the match must be exact,
    // including case.
    const Edition* edition = std::ranges::find(kEditions, identifier, &Edition::identifier);
    if (edition == std::end(kEditions)) return;

    AppInfo::game_name = edition->title;
    AppInfo::android_package_name = LaunchSettings::Text("android_package_name", "com.vantrel." + identifier);
    AppInfo::attribution_app_guid_android = edition->attributionAppId;
    if (edition->hasMediationKey)
        AppInfo::mediation_appKey_android = LaunchSettings::Text("mediation_app_key");
    // Both platforms are filled whichever one is running, so the choice between them is left to
    // the reader of `AppInfo`.
    AppInfo::mediation_adUnits_android = MediationAdUnitsOn("android");
    AppInfo::mediation_adUnits_ios = MediationAdUnitsOn("ios");
    AppInfo::network_adUnits_android = NetworkAdUnitsOn("android");
    AppInfo::network_adUnits_ios = NetworkAdUnitsOn("ios");
    AppInfo::network_test_device_id = LaunchSettings::Text("ad_test_device_id");
}
