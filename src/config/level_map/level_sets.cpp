/*
 * Numbers, counts and flattens the sets of a level list, and converts the list to and from its
 * stored JSON form. The conversions nest: a list converts its sets, and a set its slots, through
 * the overloads for those types. Reading demands a slot's name and the "sets" and "levels"
 * members, and has a fallback for the others.
 */
#include "config/level_map/level_sets.h"

#include "foundation/helpers/string_extensions.h"
#include "foundation/storage/json_optional.h"

std::vector<LevelSetID> ActualLevelSets::alllevelSetIDs() const {
    std::vector<LevelSetID> ids;
    ids.reserve(sets.size());
    // The size before each insertion gives the number, so the first set gets 0 + 1 = 1.
    for (const ActualLevels& set : sets)
        ids.push_back({static_cast<int>(ids.size()) + 1, set.level_map_name, set.subtitle});
    return ids;
}

int ActualLevelSets::AllLevelsCount() const {
    int count = 0;
    for (const ActualLevels& set : sets) count += set.Count();
    return count;
}

// The slots are copies, so changing them leaves the sets as they are.
std::vector<SerializedLevelInfo> ActualLevelSets::all_levels() const {
    std::vector<SerializedLevelInfo> slots;
    for (const ActualLevels& set : sets) slots.insert(slots.end(), set.levels.begin(), set.levels.end());
    return slots;
}

const ActualLevels* ActualLevelSets::Get(const LevelSetID& levelSetID) const {
    // Only Num decides; the name is not compared. Num 1 gives sets[0], and with two sets both 0
    // and 3 give null. The pointer leads into the vector and dangles once that reallocates.
    return levelSetID.Num >= 1 && levelSetID.Num <= std::ssize(sets) ? &sets[levelSetID.Num - 1] : nullptr;
}

std::vector<std::string> SplitVariants(const std::string& slotName) {
    std::vector<std::string> names;
    // "A | B" gives "A" and "B".
    for (const std::string& part : StringExtensions::Split(slotName, "|"))
        names.emplace_back(StringExtensions::Trim(part));
    return names;
}

void to_json(Json& json, const SerializedLevelInfo& slot) {
    json = {{"name", slot.name},
            {"ver", slot.ver},
            {"type", OrNull(slot.type)},
            {"desc", OrNull(slot.desc)},
            {"collapsed", slot.collapsed}};
}

void from_json(const Json& json, SerializedLevelInfo& slot) {
    slot = {.name = json.at("name"),
            .ver = json.value("ver", 0),
            .type = OptionalMember(json, "type"),
            .desc = OptionalMember(json, "desc"),
            .collapsed = json.value("collapsed", false)};
}

void to_json(Json& json, const ActualLevels& set) {
    json = {{"level_map_name", set.level_map_name},
            {"subtitle", OrNull(set.subtitle)},
            {"ver", OrNull(set.ver)},
            {"type", OrNull(set.type)},
            {"desc", OrNull(set.desc)},
            {"levels", set.levels}};
}

void from_json(const Json& json, ActualLevels& set) {
    set = {.level_map_name = OptionalMember(json, "level_map_name").value_or(""),
           .subtitle = OptionalMember(json, "subtitle"),
           .ver = OptionalMember<int>(json, "ver"),
           .type = OptionalMember(json, "type"),
           .desc = OptionalMember(json, "desc"),
           .levels = json.at("levels")};
}

void to_json(Json& json, const ActualLevelSets& list) {
    json = {{"level_map_name", list.level_map_name}, {"sets", list.sets}};
}

void from_json(const Json& json, ActualLevelSets& list) {
    list = {.level_map_name = OptionalMember(json, "level_map_name").value_or(""), .sets = json.at("sets")};
}
