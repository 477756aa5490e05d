#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

/// A map that keeps its keys in the order they were added, as the documents do.
template <typename T>
using DocumentMap = nlohmann::ordered_map<std::string, T>;

/// The members of a JSON object, each as a `T`; throws for anything else.
template <typename T>
DocumentMap<T> ReadDocumentMap(const Json& object) {
    DocumentMap<T> map;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        map[key] = value.template get<T>();
    return map;
}

/// One candidate value of a key.
struct PropValueSetting {
    Json value = {};
    float weight = 0;
};

/// What a settings document says of one key.
struct PropSetting {
    std::string experimentName = {};
    /// The chosen value is stored for later starts.
    bool isSticky = false;
    /// A stored value is ignored.
    bool overrideSticky = false;
    bool useFirstValueForExistingUsers = false;
    std::vector<PropValueSetting> propValueSettings = {};
    /// Recomputed by every fill.
    bool IsIrrelevant = false;
};

/// A parsed settings document, or several laid over each other.
struct ConfigSettings {
    static constexpr bool ExperimentPropsIsStickyDefaultValue = true;
    static constexpr bool ExperimentPropsOverrideStickyDefaultValue = false;
    static constexpr bool UseFirstValueForExistingUsersDefaultValue = false;
    static constexpr bool SingleValuePropsIsStickyDefaultValue = false;
    static constexpr bool SingleValuePropsOverrideStickyDefaultValue = true;

    /// Reads a settings document, whose keys each take one of five shapes. Throws when any key is malformed.
    static ConfigSettings FromDocument(const Json& document);

    /// Writes every key of `newer` over these and takes its version.
    void Overlay(const ConfigSettings& newer);

    std::optional<std::string> version;
    DocumentMap<PropSetting> propSettings;
};

/// Compares versions of two to four dotted numbers; "1.2" is older than "1.2.0". Throws for any other text.
int CompareVersionStrings(const std::optional<std::string>& a, const std::optional<std::string>& b);

/// The form of the cached settings file.
void to_json(Json& json, const ConfigSettings& settings);
void from_json(const Json& json, ConfigSettings& settings);
