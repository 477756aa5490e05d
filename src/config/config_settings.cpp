/*
 * Turns settings documents into ConfigSettings, lays them over each other, compares their versions
 * and converts them to and from the cached form. FromDocument sends each key through ReadSetting,
 * which picks a reader by JSON type; all readers end in SingleValue or Experiment, where the
 * default flags are set. The cached form has its own layout with every flag written out, so the
 * two forms need separate readers and share just ReadCandidates and ReadVersion.
 */
#include "config/config_settings.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/helpers/string_extensions.h"
#include "foundation/storage/json_optional.h"
#include "platform/number_text.h"

namespace {

std::string KindName(const Json& value) {
    if (value.is_object()) return "Object";
    if (value.is_array()) return "Array";
    if (value.is_number()) return value.is_number_float() ? "Float" : "Integer";
    if (value.is_string()) return "String";
    return value.is_boolean() ? "Boolean" : "Null";
}

// The JSON library counts null as primitive, so it has to be ruled out separately.
bool IsScalar(const Json& value) {
    return value.is_primitive() && !value.is_null();
}

// By default a single value is not stored and ignores a stored one, so a value kept from an
// earlier experiment on the key does not win over it.
PropSetting SingleValue(const Json& value) {
    return {.isSticky = ConfigSettings::SingleValuePropsIsStickyDefaultValue,
            .overrideSticky = ConfigSettings::SingleValuePropsOverrideStickyDefaultValue,
            .propValueSettings = {{value, 1}}};
}

PropSetting Experiment(std::vector<PropValueSetting> candidates) {
    return {.isSticky = ConfigSettings::ExperimentPropsIsStickyDefaultValue,
            .overrideSticky = ConfigSettings::ExperimentPropsOverrideStickyDefaultValue,
            .useFirstValueForExistingUsers = ConfigSettings::UseFirstValueForExistingUsersDefaultValue,
            .propValueSettings = std::move(candidates)};
}

// The first item decides how all are read. [["a", 1], ["b", 3]] gives the weights 1 and 3, while
// ["a", "b", "c", "d"] gives 0.25 each. In a list of pairs, a later item that is no array or has
// fewer than two elements throws in at().
PropSetting ReadArray(const Json& array) {
    if (array.empty()) throw std::runtime_error("Unsupported empty array in config");
    const bool isPairs = array.front().is_array();
    if (!isPairs && !IsScalar(array.front())) {
        throw std::runtime_error("Unsupported array type in config: " + KindName(array.front()));
    }
    std::vector<PropValueSetting> candidates;
    for (const Json& item : array) {
        candidates.push_back(isPairs ? PropValueSetting{item.at(0), item.at(1).get<float>()}
                                     : PropValueSetting{item, 1.0f / static_cast<float>(array.size())});
    }
    return Experiment(std::move(candidates));
}

// get_ref throws unless the items are an array. A candidate without a value gets null, and one
// without a weight gets 0; if all weights are 0, SelectWeightedRandomValue evens them out.
std::vector<PropValueSetting> ReadCandidates(const Json& items) {
    std::vector<PropValueSetting> candidates;
    for (const Json& item : items.get_ref<const Json::array_t&>()) {
        candidates.push_back({item.value("value", Json()), item.value("weight", 0.0f)});
    }
    return candidates;
}

PropSetting ReadObject(const Json& object) {
    PropSetting setting;
    // A null member counts as absent, and "value" wins if both are given.
    if (const Json value = object.value("value", Json()); !value.is_null()) {
        setting = SingleValue(value);
    } else if (const Json values = object.value("values", Json()); !values.is_null()) {
        setting = Experiment(ReadCandidates(values));
        setting.useFirstValueForExistingUsers =
            object.value("useFirstValueForExistingUsers", setting.useFirstValueForExistingUsers);
    } else {
        throw std::runtime_error("Either value or values must be set in a property object");
    }
    // Read last, because the assignments above replace the whole setting and the defaults differ
    // by kind. {"value": 5, "isSticky": true} becomes sticky but keeps overrideSticky at true.
    setting.isSticky = object.value("isSticky", setting.isSticky);
    setting.overrideSticky = object.value("overrideSticky", setting.overrideSticky);
    return setting;
}

PropSetting ReadSetting(const Json& value) {
    if (IsScalar(value)) return SingleValue(value);
    if (value.is_object()) return ReadObject(value);
    if (value.is_array()) return ReadArray(value);
    throw std::runtime_error("Unsupported property type in config: " + KindName(value));
}

std::optional<std::string> ReadVersion(const Json& document, const char* member) {
    const Json version = document.value(member, Json());
    if (version.is_null()) return std::nullopt;
    // A version that is not a string is taken as its JSON text: the number 1.2 becomes "1.2".
    return version.is_string() ? version.get<std::string>() : version.dump();
}

std::vector<int> VersionParts(const std::optional<std::string>& version) {
    const std::string text = version.value_or("");
    std::vector<int> parts;
    for (const std::string& part : StringExtensions::Split(text, ".")) {
        parts.push_back(NumberText::ParseInt(part).value_or(-1));
    }
    // A part that is no number was turned into -1 and fails here like a negative one. The size
    // must be tested first, since min needs at least one element.
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) {
        throw std::runtime_error("Malformed config version '" + text + "'");
    }
    return parts;
}

}  // namespace

ConfigSettings ConfigSettings::FromDocument(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("A config document must be a JSON object");
    ConfigSettings settings;
    settings.version = ReadVersion(document, "_version");
    for (const auto& [key, value] : document.items()) {
        // Keys with a leading underscore, such as the version read above, describe the document
        // and are no properties.
        if (key.starts_with('_')) continue;
        PropSetting& setting = settings.propSettings[key] = ReadSetting(value);
        setting.experimentName = key;
    }
    return settings;
}

// A key is replaced as a whole, flags and candidates included, and nothing is merged within it.
// Keys missing from the newer settings stay, and new ones go to the end. The version is taken over
// even when the newer settings have none.
void ConfigSettings::Overlay(const ConfigSettings& newer) {
    for (const auto& [key, setting] : newer.propSettings) propSettings[key] = setting;
    version = newer.version;
}

int CompareVersionStrings(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // Parts are compared as numbers from the left, so "1.2.0" is older than "1.10" and the result
    // is -1.
    const auto order = VersionParts(a) <=> VersionParts(b);
    return (order > 0) - (order < 0);
}

void to_json(Json& json, const ConfigSettings& settings) {
    json = {{"version", OrNull(settings.version)}, {"propSettings", Json::object()}};
    for (const auto& [key, setting] : settings.propSettings) {
        Json candidates = Json::array();
        for (const PropValueSetting& candidate : setting.propValueSettings) {
            candidates.push_back(
                {{"value", candidate.value}, {"weight", NumberText::Widen(candidate.weight)}});
        }
        json["propSettings"][key] = {{"experimentName", setting.experimentName},
                                     {"isSticky", setting.isSticky},
                                     {"overrideSticky", setting.overrideSticky},
                                     {"useFirstValueForExistingUsers", setting.useFirstValueForExistingUsers},
                                     {"propValueSettings", std::move(candidates)},
                                     {"IsIrrelevant", setting.IsIrrelevant}};
    }
}

// Flags missing from the file become false, not the defaults for experiments or single values. A
// key without propValueSettings throws. Keys are added to what the target holds, so it should
// start out empty.
void from_json(const Json& json, ConfigSettings& settings) {
    settings.version = ReadVersion(json, "version");
    for (const auto& [key, stored] : json.at("propSettings").get_ref<const Json::object_t&>()) {
        settings.propSettings[key] = {
            .experimentName = stored.value("experimentName", key),
            .isSticky = stored.value("isSticky", false),
            .overrideSticky = stored.value("overrideSticky", false),
            .useFirstValueForExistingUsers = stored.value("useFirstValueForExistingUsers", false),
            .propValueSettings = ReadCandidates(stored.at("propValueSettings")),
            .IsIrrelevant = stored.value("IsIrrelevant", false)};
    }
}
