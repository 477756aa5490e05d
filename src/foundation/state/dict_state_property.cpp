/*
 * Stores a whole dictionary as one JSON text in `VantrelPrefs` under the property's setting name,
 * and reads it back. Saving turns the typed map's pairs into JSON members; loading converts them
 * back by the key and value types and hands them to the derived class through `ReplaceItems`.
 */
#include "foundation/state/dict_state_property.h"

#include "foundation/diagnostics/debug_x.h"
#include "foundation/diagnostics/profiling_utils.h"
#include "foundation/state/vantrel_prefs.h"
#include "foundation/storage/json_utils.h"

namespace {

// Visitor that gives the JSON form of whichever alternative a `StateValue` holds; the two exact
// overloads win over the generic one.
struct JsonForm {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(DateTime value) const { return value.ToString(); }
    Json operator()(const auto& value) const { return value; }
};

/// An enumeration is stored as its number, as a key too.
StateValueType StoredType(const StateValueType& type) {
    return type.kind == StateValueKind::Enum ? StateValueTypeOf<int>() : type;
}

// Keys arrive as JSON strings and values in their own JSON type, so both are brought to text
// before parsing: key "5" and value 5 read alike. Only text may be null.
StateValue FromJson(const Json& json, const StateValueType& type) {
    if (type.kind != StateValueKind::String) {
        return ParseStateValue(json.is_string() ? json.get<std::string>() : json.dump(), StoredType(type));
    }
    return json.is_null() ? StateValue() : StateValue(json.get<std::string>());
}

DictStateProperty::Items ItemsOf(const Json& map, const DictStateProperty& property) {
    if (!map.is_object()) throw std::runtime_error("it is not a JSON object");
    DictStateProperty::Items items;
    for (const auto& [key, value] : map.items()) {
        items.emplace_back(FromJson(key, property.KeyType()), FromJson(value, property.ValueType()));
    }
    return items;
}

}  // namespace

std::vector<StateValue> DictStateProperty::ValuesAsObjects() const {
    std::vector<StateValue> values;
    for (const auto& item : ItemsAsObjectPairs()) values.push_back(item.second);
    return values;
}

void DictStateProperty::Clear() {
    ReplaceItems({});
    SaveSync();
}

// Calls the virtual `ReplaceItems`, so it may run in the derived constructor but not in this
// class's own.
void DictStateProperty::LoadSync() {
    const auto section = ProfilingUtils::ProfileSection("DictStateProperty.LoadSync");
    const std::string text = VantrelPrefs::GetString(SettingName()).value_or("");
    try {
        ReplaceItems(text.empty() ? Items()
                                  : ItemsOf(JsonUtils::DeserializeObject(text, SettingName()), *this));
    } catch (const std::exception& error) {
        // A conversion may have failed with some items already in, so the map is emptied again.
        ReplaceItems({});
        DebugX::LogError("The stored dictionary '" + SettingName() + "' is unreadable: " + error.what());
    }
}

void DictStateProperty::SaveSync() const {
    // While this flag is set, the cached items must not be written back to the store.
    if (IsDeletingStateAndQuitting) return;
    const auto section = ProfilingUtils::ProfileSection("DictStateProperty.SaveSync");
    Json map = Json::object();
    for (const auto& [key, value] : ItemsAsObjectPairs()) {
        // JSON member names must be text, so keys are converted separately from values.
        map[StateValueToString(key, StoredType(KeyType()))] = std::visit(JsonForm(), value);
    }
    // An empty map is passed on as no text instead of "{}"; `LoadSync` reads a missing text as an
    // empty map.
    std::optional<std::string> text;
    if (!map.empty()) text = JsonUtils::SerializeObject(map, SettingName());
    VantrelPrefs::SetString(SettingName(), text);
}
