#pragma once

#include <optional>
#include <string>

/// The app's identity, filled once at start-up. An empty text means that the edition has none.
namespace AppInfo {

/// The ad-mediation SDK's ad units on one platform.
struct MediationAdUnits {
    std::string interstitial_regular;
    std::string interstitial_single;
    std::string interstitial_round_robin;
    std::string interstitial_backfill;
    std::string interstitial_alt;
    std::string interstitial_mediation_sub;
    std::string rewarded;
    std::string demand_only_mediation_root;
};

/// The second ad network's ad units on one platform.
struct NetworkAdUnits {
    std::string interstitial_regular;
    std::string interstitial_single;
    std::string interstitial_round_robin;
    std::string interstitial_backfill;
    std::string interstitial_qd_head;
    std::string interstitial_al_head;
    std::string interstitial_mediation_sub;
    std::string rewarded;
};

inline std::string game_name;
/// The edition identifier, which names the edition towards the servers.
inline std::string system_name;
inline std::string ios_app_id;
inline std::string android_package_name;
/// The app keys are secrets: never log or show them.
inline std::string mediation_appKey_ios;
inline std::string mediation_appKey_android;
inline std::string mediation_appKey_android_B;
inline std::string mediation_appKey_android_C;
inline MediationAdUnits mediation_adUnits_android;
inline MediationAdUnits mediation_adUnits_ios;
inline NetworkAdUnits network_adUnits_android;
inline NetworkAdUnits network_adUnits_ios;
/// The device to which the second ad network serves test ads.
inline std::string network_test_device_id;
inline std::string attribution_app_guid_android;
inline std::string attribution_app_guid_ios;
/// The address of the privacy page.
inline std::string privacy_policy;
/// Installs of this version and later get a random host name.
inline std::string first_app_ver_with_guid_as_hostname;
/// "production" for an install by a store, "dev" otherwise.
inline std::string env;
inline std::string component;
inline std::string ver;
inline std::optional<float> verFloat;
/// Identifies the install across runs.
inline std::string hostname;
/// Whether the configuration bandit's values are fetched.
inline bool LoadConfigMab = true;
/// Whether the remote settings document is fetched.
inline bool LoadRemoteConfig = true;

/// Works out everything that the edition table does not set. Main thread only; has no dependencies.
void Init(const std::string& systemName);

bool IsProduction();
/// Names this process run: the start time in Unix milliseconds and the host name.
std::string run_id();
std::optional<std::string> android_store_link();
std::optional<std::string> apple_store_link();

/// Whether the install's first version is at least `minVer`; false unless both read as numbers.
bool InstallVersionIsAtLeast(const std::string& minVer);
/// The stored host name, made on the first run; "error" on a failure. Never throws.
std::string GetOrInitPersistedHostnameSafe();

}  // namespace AppInfo
