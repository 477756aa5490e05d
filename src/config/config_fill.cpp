/*
 * Gives every field of a configuration object a value and records what was chosen. A fill pairs
 * each field with its setting, sorts the pairs by their relevance rules, then picks, converts,
 * stores and reports one value per key. The pick is the first candidate, a sticky value, the
 * bandit's choice or a weighted draw. All steps work on the caller's ConfigData, so its settings,
 * sticky values and experiment values change while the fill runs.
 */
#include "config/config_fill.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/bootstrap/app_info.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/state/infra_state.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

constexpr float kMinTotalWeight = 0.00001f;
constexpr const char* kIrrelevantValue = "NULL_VALUE";

const Json& FirstCandidate(const std::vector<PropValueSetting>& candidates) {
    if (candidates.empty()) throw std::runtime_error("A config property has no value to choose from");
    return candidates.front().value;
}

// Any difference counts, not just a lower number: a player whose earliest version is the running
// one is new, and an existing user after the next update.
bool IsExistingUser() {
    return InfraState::Instance().EarliestVersion.Value() != AppInfo::ver;
}

/// One key during a fill.
struct PropertyDesc {
    // Both references lead into the caller's ConfigType and ConfigData, so neither the field list
    // nor propSettings may gain or lose keys during a fill.
    const ConfigField& field;
    PropSetting& setting;
    /// What this fill set; null until then.
    Json Value = {};
};

/// One pass over all keys.
class Fill {
public:
    Fill(const ConfigType& type, ConfigData& data, bool stickyFileExists, ConfigLoadTrace& trace,
         const MabData* mab)
        : data_(data), stickyFileExists_(stickyFileExists), trace_(trace), mab_(mab) {
        for (const ConfigField& field : type.Fields) {
            const auto setting = data.configSettings.propSettings.find(field.Name);
            // A field without a setting stops the fill before any value has changed; a setting
            // without a field is passed over.
            if (setting == data.configSettings.propSettings.end()) {
                throw std::runtime_error("Config settings does not contain a setting for property '" +
                                         field.Name + "'");
            }
            properties_.push_back({field, setting->second});
        }
    }

    void Into(ConfigBase& config) {
        for (PropertyDesc* property : DependencyOrder()) {
            property->setting.IsIrrelevant = IsIrrelevant(property->field);
            FillProperty(*property, config);
        }
    }

private:
    PropertyDesc& Dependency(const RelevantIfAttribute& rule) {
        for (PropertyDesc& property : properties_) {
            if (property.field.Name == rule.FieldName) return property;
        }
        throw std::runtime_error("Relevancy-setting config property '" + rule.FieldName + "' not found");
    }

    // IsIrrelevant reads the flag and the value of each dependency, and these are from this fill
    // only if the dependency was handled first.
    std::vector<PropertyDesc*> DependencyOrder() {
        std::vector<PropertyDesc*> all;
        all.reserve(properties_.size());
        for (PropertyDesc& property : properties_) all.push_back(&property);
        return CollectionExtensions::SortTopologically(all, [this](PropertyDesc* property) {
            std::vector<PropertyDesc*> dependencies;
            dependencies.reserve(property->field.RelevantIfAttributes.size());
            for (const auto& rule : property->field.RelevantIfAttributes)
                dependencies.push_back(&Dependency(rule));
            return dependencies;
        });
    }

    bool IsIrrelevant(const ConfigField& field) {
        const auto fails = [this](const RelevantIfAttribute& rule) {
            const PropertyDesc& dependency = Dependency(rule);
            // Irrelevance is passed on: if B depends on A and A is irrelevant, so is B, even when
            // A's value matches the rule.
            return dependency.setting.IsIrrelevant || !rule.DoesDependencyValueMatch(dependency.Value);
        };
        const auto excludes = [](const RelevantOnFlavor& rule) {
            return rule.DoesDependencyValueMatch(AppInfo::system_name);
        };
        return std::ranges::any_of(field.RelevantIfAttributes, fails) ||
               std::ranges::any_of(field.RelevantOnFlavorAttributes, excludes);
    }

    void FillProperty(PropertyDesc& property, ConfigBase& config) {
        const std::string& key = property.field.Name;
        PropSetting& setting = property.setting;
        StickyValues& sticky = data_.stickyPropertyValues;

        const bool isMab = mab_ && mab_->segment_experiments.count(key) > 0;
        const bool hasSticky = sticky.count(key) > 0;
        // A stored value gives way to the bandit, which then picks again at each fill, and to a
        // setting that overrides it.
        const bool useSticky = hasSticky && !isMab && !setting.overrideSticky;
        // Applies when a sticky file exists but holds nothing for this key. A stored value blocks
        // this rule even if overrideSticky makes the fill ignore it.
        const bool useFirst = setting.useFirstValueForExistingUsers && stickyFileExists_ && !hasSticky;

        const Json candidate = useFirst    ? FirstCandidate(setting.propValueSettings)
                               : useSticky ? sticky.at(key).value
                               : isMab     ? Json(SelectMabValue(*mab_, key, setting))
                                           : SelectWeightedRandomValue(setting.propValueSettings);
        property.Value = ConvertOrPickAfresh(candidate, property);
        property.field.Set(config, property.Value);

        const bool staysSticky = isMab || setting.isSticky;
        if (staysSticky) {
            sticky[key].value = property.Value;
        } else {
            // A stored value of a key that is no longer sticky may have been used above for a last
            // time; the next fill chooses anew.
            sticky.erase(key);
        }
        if (staysSticky || useSticky || setting.propValueSettings.size() > 1) {
            // An irrelevant key still has its real value in the config and, if sticky, in the
            // stored values; only the reported one is masked.
            data_.selectedExperimentValues[setting.experimentName] =
                setting.IsIrrelevant ? Json(kIrrelevantValue) : property.Value;
        }
    }

    // A stored value may not fit the field's type, such as the text "abc" for an int. The failure
    // is recorded and reported, and a candidate from the settings takes its place. That second
    // conversion is outside the try, so a candidate that fails too ends the fill.
    Json ConvertOrPickAfresh(const Json& candidate, PropertyDesc& property) {
        const ConfigValueType type = property.field.Type();
        try {
            return ConfigValue::Convert(candidate, type);
        } catch (const std::invalid_argument& failure) {
            trace_.castException = std::current_exception();
            VantrelAnalytics::Error("config.cast_fail", {{"err", VantrelAnalytics::Describe(failure)},
                                                         {"propValue", candidate},
                                                         {"expectedType", ConfigValue::TypeName(type)}});
        }
        return ConfigValue::Convert(SelectWeightedRandomValue(property.setting.propValueSettings), type);
    }

    ConfigData& data_;
    bool stickyFileExists_;
    ConfigLoadTrace& trace_;
    const MabData* mab_;
    std::vector<PropertyDesc> properties_;
};

}  // namespace

void FillConfigObject(const ConfigType& configType, ConfigData& configData, bool appendToExistingConfig,
                      bool stickyValuesFileExists, ConfigLoadTrace& configLoadTrace, const MabData* mabData) {
    // When appending, configData.config must already be set. A new object replaces it only after
    // the fill has succeeded, so a throw leaves the old one in place.
    const std::shared_ptr<ConfigBase> config =
        appendToExistingConfig ? configData.config : configType.Create();
    Fill(configType, configData, stickyValuesFileExists, configLoadTrace, mabData).Into(*config);
    configData.config = config;
}

Json SelectWeightedRandomValue(std::vector<PropValueSetting>& propValueSettings) {
    if (propValueSettings.size() <= 1 || IsExistingUser()) return FirstCandidate(propValueSettings);

    float total = 0;
    for (const PropValueSetting& candidate : propValueSettings) total += candidate.weight;
    if (total < kMinTotalWeight) {
        for (auto& candidate : propValueSettings)
            candidate.weight = 1.0f / static_cast<float>(propValueSettings.size());
        total = 1;
    }

    // Weights need not add up to 1. With weights 1 and 3, a random 0.5 gives the threshold 2; the
    // running sum is 1, then 4, so the second candidate wins. The strict comparison keeps the loop
    // from picking a weight of 0.
    const float threshold = total * Random::Value();
    float runningSum = 0;
    for (const PropValueSetting& candidate : propValueSettings) {
        runningSum += candidate.weight;
        if (threshold < runningSum) return candidate.value;
    }
    // Reached when the threshold is not below the last running sum, for example if the random
    // number is exactly 1.
    return propValueSettings.back().value;
}

std::string SelectMabValue(const MabData& mabData, const std::string& key, const PropSetting& propSetting) {
    std::vector<std::string> supported;
    supported.reserve(propSetting.propValueSettings.size());
    for (const auto& candidate : propSetting.propValueSettings)
        supported.push_back(ConfigValue::ToText(candidate.value));

    std::vector<MabVariant> arms;
    for (const auto& [text, counts] : mabData.segment_experiments.at(key)) {
        if (std::ranges::count(supported, text) > 0) {
            arms.push_back({text, counts});
        } else {
            DebugX::Log(fmt::format("Removing unsupported value '{}' from MAB '{}'", text, key));
        }
    }
    // A candidate that the bandit's data does not know joins without counts. Two candidates with
    // the same text make one arm, as the second finds the first already there.
    for (const std::string& text : supported) {
        if (std::ranges::count(arms, text, &MabVariant::name) > 0) continue;
        DebugX::Log(fmt::format("Adding missing supported value '{}' to MAB '{}'", text, key));
        arms.push_back({text});
    }

    const std::string chosen = Mab::ChooseVariant(arms, true).name;
    DebugX::Log(fmt::format("Selecting MAB value {} for property '{}'", chosen, key));
    return chosen;
}

Json ValueAsExpectedType(const ConfigType& configType, const std::string& fieldName, const Json& value) {
    const ConfigField* field = configType.Find(fieldName);
    if (!field) throw std::invalid_argument("Config property '" + fieldName + "' not found");
    return ConfigValue::Convert(value, field->Type());
}
