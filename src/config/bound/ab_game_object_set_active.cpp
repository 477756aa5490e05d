/*
 * Keeps a shared list of woken switches so that their keys can be applied again later. `Awake`
 * both registers a switch and applies its key, and `AwakeAll` simply calls it again on each listed
 * switch that still exists.
 */
#include "config/bound/ab_game_object_set_active.h"

#include <algorithm>

#include "config/rc_base.h"
#include "engine/scene/game_object.h"
#include "foundation/helpers/string_extensions.h"

void IAwake::Awake() {
    auto& all = ABGameObjectSetActive::All;
    // Entries whose switch is gone are dropped here, on each wake, which keeps the list from
    // growing without end.
    std::erase_if(all, [](const Ref<IAwake>& member) { return !member; });
    // `AwakeAll` runs this method again on listed switches, so a switch is added only if it is
    // absent.
    if (std::ranges::count(all, Ref<IAwake>(this)) == 0) all.emplace_back(this);
    GetObject().SetActive(ReadKey() != NotValue);
}

// `Awake` also erases from `All`, which would invalidate a loop over the list itself. Switches
// that join during the loop have just applied their keys, so missing them in the snapshot does no
// harm.
void ABGameObjectSetActive::AwakeAll() {
    // Activating an object may wake further switches, which join the list.
    const std::vector<Ref<IAwake>> snapshot = All;
    for (const Ref<IAwake>& member : snapshot) {
        // An entry may be empty already, or its object may go away while an earlier switch is
        // applied.
        if (member) member->Awake();
    }
}

bool ABGameObjectSetActive::ReadKey() const {
    const Json value = RCBase::GetValue(conf_key);
    // Text is compared whole with `StringValue`; anything else goes through the bool check, which
    // warns and yields false unless the value is a bool.
    return value.is_string() ? value == Json(StringValue) : BoolConfigPropertyRef{{conf_key}}.Checked(value);
}

bool ABGameObjectSetActiveBool::ReadKey() const {
    return ConfKey.GetValue(false);
}

bool ABGameObjectSetActiveString::ReadKey() const {
    const std::optional<std::string> value = ConfKey.GetValue();
    // With `Value` "a|b", the key's text "b" matches one part and activates the object, while
    // "a|b" as the key's text matches none.
    return value && std::ranges::count(StringExtensions::Split(Value, "|"), *value) > 0;
}
