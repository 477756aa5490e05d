#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/config_base.h"
#include "config/config_value.h"
#include "config/relevance.h"

/// One key of a configuration class: its name, type, relevance rules and access to its field.
class ConfigField {
public:
    using Rule = std::variant<RelevantIfAttribute, RelevantOnFlavor>;

    template <typename Owner, typename T>
    ConfigField(std::string name, T Owner::* member, const std::vector<Rule>& rules = {})
        : ConfigField(std::move(name), Member(static_cast<T ConfigBase::*>(member)), rules) {}

    ConfigValueType Type() const;

    /// `config` must be of the class whose table holds this field.
    Json Get(const ConfigBase& config) const;

    /// Sets a value that `ConfigValue::Convert` has brought to `Type()`.
    void Set(ConfigBase& config, const Json& value) const;

    std::string Name;
    std::vector<RelevantIfAttribute> RelevantIfAttributes;
    std::vector<RelevantOnFlavor> RelevantOnFlavorAttributes;

private:
    /// In the order of `ConfigValueType`.
    using Member =
        std::variant<bool ConfigBase::*, int ConfigBase::*, float ConfigBase::*, std::string ConfigBase::*>;

    ConfigField(std::string name, Member member, const std::vector<Rule>& rules);

    Member member_;
};

/// What the engine has to know of a configuration class.
struct ConfigType {
    /// Describes `T` by its own fields, followed by the inherited ones.
    template <typename T>
    static ConfigType Of(std::vector<ConfigField> fields, const std::vector<ConfigField>& inherited = {}) {
        fields.insert(fields.end(), inherited.begin(), inherited.end());
        return {std::move(fields), []() -> std::shared_ptr<ConfigBase> { return std::make_shared<T>(); }};
    }

    /// The field of that name, or null.
    const ConfigField* Find(std::string_view name) const;

    std::vector<ConfigField> Fields;
    std::shared_ptr<ConfigBase> (*Create)();
};

/// Turns an entry of a key list into a row of the field table of the class named `Self`.
#define CONFIG_DESCRIBE_FIELD(type, name, ...) ConfigField(#name, &Self::name, {__VA_ARGS__}),
