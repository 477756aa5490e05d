// The part of RemoteConfigBase that changes values while the game runs.

#include <fmt/format.h>

#include <stdexcept>

#include "config/config_fill.h"
#include "config/config_type.h"
#include "config/remote_config_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

// Overrides arrive in links, which anyone can write, so they may set switches and numbers only.
Json ParseOverride(const std::string& text, ConfigValueType type) {
    // The throw is a std::invalid_argument because OverrideFromString catches that type: it logs
    // the failure and returns false, so a text key among the overrides leaves the others to be
    // applied.
    if (type == ConfigValueType::Text) throw std::invalid_argument("A text key cannot be overridden");
    return ConfigValue::Convert(text, type);
}

}  // namespace

// Nobody awaits the task, so ChangeAndPersist takes its arguments by value: the caller's
// references may be gone by the time it resumes, and it reports its own failures.
void RemoteConfigBase::ChangeExperimentValue(const std::string& propName, const Json& newValue) {
    ChangeAndPersist(propName, newValue).Forget();
}

void RemoteConfigBase::StartOverridingConfigValuesFromStrings(Overrides propNamesToStringValue) {
    OverrideFromStrings(std::move(propNamesToStringValue)).Forget();
}

Task<> RemoteConfigBase::ChangeAndPersist(std::string propName, Json newValue) {
    try {
        // Conversion comes first, so a value that it rejects throws before anything has been
        // written. The unchecked use of Find below relies on it having turned away unknown keys.
        const Json converted = ValueAsExpectedType(configType_, propName, newValue);

        ConfigData& data = Data();
        // Indexing creates the entry for a key that had none, which is what makes the key sticky.
        // OverrideFromString looks the key up instead and creates nothing.
        data.stickyPropertyValues[propName].value = newValue;
        configType_.Find(propName)->Set(*data.config, converted);
        data.selectedExperimentValues[propName] = converted;
        co_await PersistStickyConfigValues(data.stickyPropertyValues);
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("config.ChangeExperimentValue", failure);
    }
}

// Values are applied one by one, but the sticky file is written at most once, after the loop. The
// wait also ends when the remote phase fails, since FetchRemoteConfigs completes the source in its
// catch block too.
Task<> RemoteConfigBase::OverrideFromStrings(Overrides overrides) {
    try {
        // A late refill would undo the overrides.
        co_await remoteConfigLoadDone_.GetTask();
        bool stickyChanged = false;
        for (const auto& [key, text] : overrides) {
            if (const ConfigField* field = configType_.Find(key)) {
                // The operator does not short-circuit, so each override is still applied after an
                // earlier one has set the flag. A logical "or" with the flag first would skip
                // them.
                stickyChanged |= OverrideFromString(*field, text);
            } else {
                DebugX::LogWarning("Overridden config prop '" + key + "' not found");
            }
        }
        if (stickyChanged) co_await PersistStickyConfigValues(Data().stickyPropertyValues);
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("config.StartOverridingConfigValuesFromStrings", failure);
    }
}

bool RemoteConfigBase::OverrideFromString(const ConfigField& field, const std::string& text) {
    Json value;
    try {
        value = ParseOverride(text, field.Type());
    } catch (const std::invalid_argument& failure) {
        DebugX::LogError(fmt::format("Failed to parse config value '{}' to type {}: {}", text,
                                     ConfigValue::TypeName(field.Type()), failure.what()));
        return false;
    }
    ConfigData& data = Data();
    field.Set(*data.config, value);
    DebugX::Log("Config value changed: " + field.Name + " = " + text);

    const auto sticky = data.stickyPropertyValues.find(field.Name);
    // A key that was not sticky stays so: its override lives only in the config object and causes
    // no write.
    if (sticky == data.stickyPropertyValues.end()) return false;
    sticky->second.value = value;
    return true;
}
