#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_data.h"
#include "config/mab.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

class ConfigField;
struct ConfigType;

/// The configuration engine. Its constructor fills the typed object from the built-in settings, the cached
/// ones and the sticky values; where the edition allows it, a remote phase then refills the same object from
/// the host.
class RemoteConfigBase : public Object {
public:
    static constexpr const char* CachedConfigSettingsStorageName = "CachedConfigSettings";
    static constexpr const char* StickyConfigValuesStorageName = "StickyConfigValues";

    /// Key names and the texts to parse for them.
    using Overrides = std::vector<std::pair<std::string, std::string>>;

    /// Raised when the remote phase ends; with null after an unexpected failure or inside the constructor.
    static inline Event<ConfigBase*> OnConfigBaseLoaded;

    /// The configuration host's base address with a closing slash; only the slash while no host is set.
    static std::string ConfigCdnBaseUrl();
    /// "android" or "ios".
    static std::string GetConfigOSName();
    /// Parses a settings document; throws when it is malformed.
    static ConfigSettings ReadSimplifiedConfigSettingsJson(const std::string& text);
    /// Writes the sticky file; of overlapping writes the last one asked for stands.
    static Task<> PersistStickyConfigValues(StickyValues values);
    static void DeletePersistedStickyValues();
    /// Deletes the sticky file and the cached settings.
    static void ClearStorage();

    /// `configUri` is the address of the remote settings document, without a query.
    RemoteConfigBase(const ConfigType& configType, std::string configUri);

    /// The live object, or null when no configuration could be built.
    ConfigBase* GetConfigBase() const;
    /// Throws an error whose one line says what to do when no configuration could be built.
    void ThrowIfUnusable() const;

    /// Finish when the remote phase has ended; null when no configuration could be built.
    Task<const ConfigData*> WaitForConfigData() const;
    Task<ConfigBase*> WaitForConfigBase() const;

    /// An object from experiment name to the chosen value, or "NULL_VALUE" for an irrelevant key.
    const Json& SelectedExperimentValues() const;
    const DocumentMap<PropSetting>& PropSettings() const;
    /// A key's current value; nothing for an unknown key.
    std::optional<Json> TryGetValue(const std::string& propName) const;

    /// Applies the value at once and makes it sticky.
    /// An unknown key or an unfit value is reported and changes nothing.
    void ChangeExperimentValue(const std::string& propName, const Json& newValue);
    /// Applies the overrides once the remote phase has ended. Text keys cannot be overridden.
    void StartOverridingConfigValuesFromStrings(Overrides propNamesToStringValue);

    /// Gives the beacons the settings' version and a live view of the experiment values.
    void FillBeaconCommons() const;
    /// Adds the page "Config" to the developer panel.
    void AddAdminUIPanel();

    /// The last unexpected failure of the remote phase.
    std::exception_ptr RemoteLoadFailException;

private:
    void LoadLocalConfigs();
    void LoadBuiltInSettings();
    void LoadCachedSettings();
    void LoadStickyValues();
    ConfigData MergeAndFill(const std::optional<ConfigSettings>& cached);

    Task<> FetchRemoteConfigs();
    Task<std::optional<ConfigSettings>> FetchRemoteSettings();
    Task<> ApplyRemoteSettings(ConfigSettings remote);
    Task<std::optional<MabData>> WaitForMabValues();
    Task<> FetchMabIfNeededAsync();

    Task<> ChangeAndPersist(std::string propName, Json newValue);
    Task<> OverrideFromStrings(Overrides overrides);
    /// True when a sticky value changed with it.
    bool OverrideFromString(const ConfigField& field, const std::string& text);

    /// Throws when no configuration could be built.
    ConfigData& Data() const;

    const ConfigType& configType_;
    std::string configUri_;
    ConfigSettings localConfigSettings_;
    ConfigLoadTrace trace_;
    std::shared_ptr<ConfigData> configData_;
    bool stickyValuesFileExists_ = false;
    CompletionSource<> localLoadDone_;
    CompletionSource<> remoteConfigLoadDone_;
    CompletionSource<std::optional<MabData>> mabDone_;
};
