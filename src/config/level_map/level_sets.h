#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/level_map/level_id.h"
#include "engine/core/json.h"

/// One slot of a level set. It moves one way: open, settled by the bandit, collapsed.
struct SerializedLevelInfo {
    /// One level name, or variants separated by "|".
    std::string name = {};
    int ver = 0;
    /// "MAB" once the slot is settled.
    std::optional<std::string> type = {};
    /// How it was settled.
    std::optional<std::string> desc = {};
    /// The name is final.
    bool collapsed = false;

    bool HasVariants() const { return name.find('|') != std::string::npos; }
};

/// One set of levels, in playing order.
struct ActualLevels {
    std::string level_map_name = {};
    std::optional<std::string> subtitle = {};
    std::optional<int> ver = {};
    std::optional<std::string> type = {};
    std::optional<std::string> desc = {};
    std::vector<SerializedLevelInfo> levels = {};

    int Count() const { return static_cast<int>(levels.size()); }
};

/// The whole level list.
struct ActualLevelSets {
    std::string level_map_name = {};
    std::vector<ActualLevels> sets = {};

    /// One identity per set, numbered from 1.
    std::vector<LevelSetID> alllevelSetIDs() const;
    int AllLevelsCount() const;
    /// The slots of all sets, in order.
    std::vector<SerializedLevelInfo> all_levels() const;
    /// The set of that number, or null.
    const ActualLevels* Get(const LevelSetID& levelSetID) const;
};

/// The trimmed parts of a slot name between its "|" signs.
std::vector<std::string> SplitVariants(const std::string& slotName);

/// The form of the stored level list.
void to_json(Json& json, const ActualLevelSets& list);
void from_json(const Json& json, ActualLevels& set);
void from_json(const Json& json, ActualLevelSets& list);
