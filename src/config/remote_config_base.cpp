/*
 * Builds the configuration object at start-up from built-in settings, a newer cached copy and
 * stored sticky values, then serves it to readers. The constructor starts the remote fetches and
 * loads the local sources synchronously; the loaders leave their results in members and trace_,
 * from which MergeAndFill makes one ConfigData. A damaged cache or sticky file is logged and
 * skipped, while missing built-in settings end the local load. As long as configData_ is empty,
 * GetConfigBase gives null and accessors that go through Data() throw.
 */
#include "config/remote_config_base.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/config_fill.h"
#include "engine/core/log.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/storage/storage_utils.h"
#include "platform/json_text.h"
#include "platform/launch_settings.h"
#include "platform/resources.h"
#include "services/analytics/beacon_sender.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

/// The editions share one built-in document, whose member "_editions" lists the keys in which each differs.
Json ForThisEdition(Json document) {
    if (document.contains("_editions")) {
        // A copy, taken before the document changes. The update replaces whole top-level members:
        // {"a": 1, "b": 2} with the difference {"b": 3} gives a 1 and b 3. An edition that is not
        // listed changes nothing.
        const Json differences = document["_editions"].value(AppInfo::system_name, Json::object());
        document.update(differences);
    }
    return document;
}

}  // namespace

std::string RemoteConfigBase::ConfigCdnBaseUrl() {
    return LaunchSettings::Host("config_host") + "/";
}

std::string RemoteConfigBase::GetConfigOSName() {
    return OSUtils::GetPlatform();
}

ConfigSettings RemoteConfigBase::ReadSimplifiedConfigSettingsJson(const std::string& text) {
    return ConfigSettings::FromDocument(ParseJsonText(text));
}

// The storage keeps saves in order; a queue of our own in front of it would lose writes at quit.
Task<> RemoteConfigBase::PersistStickyConfigValues(StickyValues values) {
    return StorageUtils::SaveObject(std::move(values), StickyConfigValuesStorageName, /*prettify=*/true,
                                    /*useWorkerThread=*/true);
}

void RemoteConfigBase::DeletePersistedStickyValues() {
    StorageUtils::DeleteObjectSync(StickyConfigValuesStorageName);
}

void RemoteConfigBase::ClearStorage() {
    DeletePersistedStickyValues();
    StorageUtils::DeleteObjectSync(CachedConfigSettingsStorageName);
}

RemoteConfigBase::RemoteConfigBase(const ConfigType& configType, std::string configUri)
    : configType_(configType), configUri_(std::move(configUri)) {
    FetchRemoteConfigs().Forget();
    FetchMabIfNeededAsync().Forget();
    try {
        LoadLocalConfigs();
        FillBeaconCommons();
    } catch (const std::exception& failure) {
        // The constructor goes on after a failure; the exception is kept so that ThrowIfUnusable
        // can name the cause later.
        trace_.localLoadException = std::current_exception();
        BeaconSender::Activate(0);
        VantrelAnalytics::Error("config.local_error", {{"err", VantrelAnalytics::Describe(failure)}});
    }
    trace_.initialConfig = GetConfigBase();
    // Reached after a failure too, so that code awaiting the local load is released either way.
    localLoadDone_.SetResult();
}

ConfigBase* RemoteConfigBase::GetConfigBase() const {
    return configData_ ? configData_->config.get() : nullptr;
}

void RemoteConfigBase::ThrowIfUnusable() const {
    if (configData_) return;
    throw std::runtime_error(
        fmt::format("No configuration could be built ({}); correct or restore config.{}.json.",
                    Log::Describe(trace_.localLoadException), GetConfigOSName()));
}

// The wait ends with the remote phase, whether or not configData_ was filled, so the result can be
// null. The raw pointer does not keep the data alive.
Task<const ConfigData*> RemoteConfigBase::WaitForConfigData() const {
    co_await remoteConfigLoadDone_.GetTask();
    co_return configData_.get();
}

Task<ConfigBase*> RemoteConfigBase::WaitForConfigBase() const {
    co_await remoteConfigLoadDone_.GetTask();
    co_return GetConfigBase();
}

const Json& RemoteConfigBase::SelectedExperimentValues() const {
    return Data().selectedExperimentValues;
}

const DocumentMap<PropSetting>& RemoteConfigBase::PropSettings() const {
    return Data().configSettings.propSettings;
}

std::optional<Json> RemoteConfigBase::TryGetValue(const std::string& propName) const {
    const ConfigField* field = configType_.Find(propName);
    // An unknown name gives nothing without touching Data(), so a missing configuration throws
    // only for a known name.
    return field ? std::make_optional(field->Get(*Data().config)) : std::nullopt;
}

void RemoteConfigBase::FillBeaconCommons() const {
    BeaconSender::Commons().config_ver = Data().configSettings.version;
    // Data() has already thrown if configData_ is null. The pair shares ownership of the whole
    // ConfigData while pointing at one member, so the values outlive a replacement of configData_.
    BeaconSender::Commons().experiments = {configData_, &configData_->selectedExperimentValues};
}

ConfigData& RemoteConfigBase::Data() const {
    ThrowIfUnusable();
    return *configData_;
}

void RemoteConfigBase::LoadLocalConfigs() {
    const auto section = ProfilingUtils::ProfileSection("RemoteConfig.LoadLocalConfigs.Sync");
    // All three loaders have to run before MergeAndFill, which reads what they leave behind. Only
    // the first lets its exceptions out, as the other sources are optional.
    LoadBuiltInSettings();
    LoadCachedSettings();
    LoadStickyValues();
    try {
        configData_ = std::make_shared<ConfigData>(MergeAndFill(trace_.cachedConfigSettings));
    } catch (const std::exception& failure) {
        trace_.localGenException = std::current_exception();
        VantrelAnalytics::Error("config.local_gen_error", {{"err", VantrelAnalytics::Describe(failure)}});
        // The second attempt leaves out the cache, which may have caused the failure. If this
        // throws too, configData_ stays empty and the constructor records the exception.
        configData_ = std::make_shared<ConfigData>(MergeAndFill(std::nullopt));
    }
}

void RemoteConfigBase::LoadBuiltInSettings() {
    const std::string name = "config." + GetConfigOSName();
    const auto& text = trace_.localSimplifiedConfigSettingsJson = Resources::LoadText(name);
    if (!text) throw std::runtime_error(name + ".json is missing");
    localConfigSettings_ = ConfigSettings::FromDocument(ForThisEdition(ParseJsonText(*text)));
    DebugX::Log("Successfully loaded Default config settings file");
}

void RemoteConfigBase::LoadCachedSettings() {
    try {
        const Json stored = StorageUtils::LoadObjectSync(CachedConfigSettingsStorageName);
        if (stored.is_null()) return;
        // A failed conversion throws before the assignment, so the built-in settings are then used
        // without a cache.
        trace_.cachedConfigSettings = stored.get<ConfigSettings>();
        DebugX::Log("Successfully loaded Cached config settings file");
    } catch (const std::exception& failure) {
        trace_.localCacheException = std::current_exception();
        DebugX::LogWarning(fmt::format("Ignoring the damaged cached config settings: {}", failure.what()));
        VantrelAnalytics::Error("config.local_cache_error", {{"err", VantrelAnalytics::Describe(failure)}});
    }
}

void RemoteConfigBase::LoadStickyValues() {
    try {
        const Json stored = StorageUtils::LoadObjectSync(StickyConfigValuesStorageName);
        stickyValuesFileExists_ = !stored.is_null();
        if (stickyValuesFileExists_) trace_.stickyConfigValues = ReadDocumentMap<StickyPropertyValue>(stored);
    } catch (const std::exception& failure) {
        // A damaged file still counts as existing, and FillConfigObject is told so although no
        // values were read.
        stickyValuesFileExists_ = true;
        DebugX::LogWarning(fmt::format("Ignoring the damaged sticky config values: {}", failure.what()));
    }
}

ConfigData RemoteConfigBase::MergeAndFill(const std::optional<ConfigSettings>& cached) {
    ConfigData data{.configSettings = localConfigSettings_,
                    .stickyPropertyValues = trace_.stickyConfigValues};
    // Only a strictly newer cache is laid over the built-in settings; at equal versions the
    // built-in ones stand alone and origin keeps its default.
    if (cached && CompareVersionStrings(cached->version, localConfigSettings_.version) > 0) {
        data.configSettings.Overlay(*cached);
        data.origin = ConfigOrigin::Cached;
    }
    FillConfigObject(configType_, data, /*appendToExistingConfig=*/false, stickyValuesFileExists_, trace_);
    return data;
}
