/*
 * Connects properties to the preference store. A property fixes its setting name and joins its
 * state on construction; loading and persisting then choose the store call by the value's kind.
 * Those calls get the bare setting name, whereas ValueSet asks Preferences directly and so has to
 * put the kind's prefix in front itself.
 */
#include "foundation/state/state_property_base.h"

#include <utility>

#include "foundation/state/state_base.h"
#include "foundation/state/vantrel_prefs.h"
#include "platform/preferences.h"

namespace {

/// Stands for any enumeration in the store, which only keeps the number.
enum class AnyEnum : int {};

// A DateTime gets both prefixes, the long one first. Int, Float, String and Bool keys have none.
std::string KeyPrefix(StateValueKind kind) {
    switch (kind) {
        case StateValueKind::Long:
            return VantrelPrefs::LONG_PREFIX;
        case StateValueKind::DateTime:
            return std::string(VantrelPrefs::LONG_PREFIX) + VantrelPrefs::DATETIME_PREFIX;
        case StateValueKind::Enum:
            return VantrelPrefs::ENUM_PREFIX;
        default:
            return "";
    }
}

// The value must hold the type that belongs to the kind, or std::get throws.
void Write(const std::string& key, StateValueKind kind, const StateValue& value) {
    switch (kind) {
        case StateValueKind::Int:
            return VantrelPrefs::SetInt(key, std::get<int>(value));
        case StateValueKind::Long:
            return VantrelPrefs::SetLong(key, std::get<int64_t>(value));
        case StateValueKind::Float:
            return VantrelPrefs::SetFloat(key, std::get<float>(value));
        case StateValueKind::String:
            return VantrelPrefs::SetString(key, FromStateValue<std::optional<std::string>>(value));
        case StateValueKind::Bool:
            return VantrelPrefs::SetBool(key, std::get<bool>(value));
        case StateValueKind::DateTime:
            return VantrelPrefs::SetDateTime(key, std::get<DateTime>(value));
        case StateValueKind::Enum:
            return VantrelPrefs::SetEnum(key, FromStateValue<AnyEnum>(value));
    }
}

StateValue Read(const std::string& key, StateValueKind kind, const StateValue& initial) {
    switch (kind) {
        case StateValueKind::Int:
            return VantrelPrefs::GetInt(key, std::get<int>(initial));
        case StateValueKind::Long:
            return VantrelPrefs::GetLong(key, std::get<int64_t>(initial));
        case StateValueKind::Float:
            return VantrelPrefs::GetFloat(key, std::get<float>(initial));
        case StateValueKind::String:
            return ToStateValue(
                VantrelPrefs::GetString(key, FromStateValue<std::optional<std::string>>(initial)));
        case StateValueKind::Bool:
            return VantrelPrefs::GetBool(key, std::get<bool>(initial));
        case StateValueKind::DateTime:
            return VantrelPrefs::GetDateTime(key, std::get<DateTime>(initial));
        case StateValueKind::Enum:
            return ToStateValue(VantrelPrefs::GetEnum(key, FromStateValue<AnyEnum>(initial)));
    }
    // Reached only by a kind outside the cases above.
    return initial;
}

}  // namespace

// The default key is built from the member name_, as the parameter has been moved from by then, so
// name_ must stay declared before settingName_. A property "game_ms" without a legacy name gets
// the key "game.game_ms".
StatePropertyBase::StatePropertyBase(StateBase* state, std::string name, PersistTiming persistTiming,
                                     const std::optional<std::string>& legacyPrefName)
    : name_(std::move(name)),
      settingName_(legacyPrefName.value_or("game." + name_)),
      persistTiming_(persistTiming) {
    // Works from the field initialisers of a derived state, because its StateBase part, and with
    // it this list, is constructed before them.
    if (state) state->stateProperties_.push_back(this);
}

Subscription StatePropertyBase::Bind(const Object& owner, std::function<void()> action) {
    // Runs before subscribing, so a change that the action itself makes here does not call it
    // again. It also has to precede the move below.
    action();
    return OnChangeNoParams.Subscribe(owner, std::move(action));
}

bool SingleStatePropertyBase::ValueSet() const {
    // A set in this run counts even when it repeated the cached value and therefore wrote nothing
    // to the store.
    if (valueSet_) return true;
    const std::string key = KeyPrefix(PropertyType().kind) + SettingName();
    if (!Preferences::HasKey(key)) return false;
    // A stored value that does not read is dropped at its first read, and so was never set.
    ValueAsObject();
    return Preferences::HasKey(key);
}

std::string SingleStatePropertyBase::ToString() const {
    return StateValueToString(ValueAsObject(), PropertyType());
}

StateValue SingleStatePropertyBase::Load(const StateValue& initial) const {
    return Timing() == PersistTiming::Never ? initial : Read(SettingName(), PropertyType().kind, initial);
}

void SingleStatePropertyBase::Persist() const {
    // Only the store is left alone: the cached value still changes and SetValue still raises its
    // events.
    if (IsDeletingStateAndQuitting || Timing() == PersistTiming::Never) return;
    // Reads the value back through the cache, so callers must update it and mark it as filled
    // first. Otherwise this would load the old stored value and write that again.
    Write(SettingName(), PropertyType().kind, ValueAsObject());
    if (Timing() == PersistTiming::Immediately) VantrelPrefs::Save();
}
