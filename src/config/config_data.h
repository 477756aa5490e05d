#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "config/config_base.h"
#include "config/config_settings.h"
#include "engine/core/json.h"

/// Where the newest part of the active settings came from.
enum class ConfigOrigin { Remote, Cached, Default };

/// A choice that is kept for later starts.
struct StickyPropertyValue {
    Json value;
};

inline void to_json(Json& json, const StickyPropertyValue& sticky) {
    json = {{"value", sticky.value}};
}

inline void from_json(const Json& json, StickyPropertyValue& sticky) {
    sticky.value = json.at("value");
}

using StickyValues = DocumentMap<StickyPropertyValue>;

/// The active configuration and the choices behind it.
struct ConfigData {
    ConfigSettings configSettings;
    ConfigOrigin origin = ConfigOrigin::Default;
    std::shared_ptr<ConfigBase> config;
    /// An object from experiment name to the chosen value, or "NULL_VALUE" for an irrelevant key. The beacons
    /// point at it, and so see later changes.
    Json selectedExperimentValues = Json::object();
    StickyValues stickyPropertyValues;
};

/// What one load read and where it failed, kept for a look in the debugger.
struct ConfigLoadTrace {
    std::optional<std::string> localSimplifiedConfigSettingsJson;
    std::optional<std::string> remoteSimplifiedConfigSettingsJson;
    std::optional<ConfigSettings> cachedConfigSettings;
    StickyValues stickyConfigValues;
    const ConfigBase* initialConfig = nullptr;
    const ConfigBase* finalConfig = nullptr;
    std::exception_ptr localLoadException;
    std::exception_ptr localCacheException;
    std::exception_ptr localGenException;
    std::exception_ptr remoteMissingException;
    std::exception_ptr remoteErrorException;
    std::exception_ptr remoteUnexpectedException;
    std::exception_ptr castException;
};
