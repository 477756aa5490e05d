// The part of LevelMapManager that reads and writes level lists.

#include <fmt/format.h>

#include <stdexcept>

#include "config/config_value.h"
#include "config/level_map/level_map_manager.h"
#include "config/remote_config_base.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/storage/json_optional.h"
#include "foundation/storage/storage_utils.h"
#include "platform/json_text.h"
#include "platform/resources.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

constexpr const char* kStorageName = "curr_level_sets";
// Holds a single set rather than a list of sets. It is read only when nothing is stored under the
// name above.
constexpr const char* kLegacyStorageName = "curr_levels";

// A failure to load or convert gives nothing instead of an exception, so a damaged current file
// also means that the legacy one is not tried.
std::optional<ActualLevelSets> ReadStoredList() {
    try {
        if (const Json list = StorageUtils::LoadObjectSync(kStorageName); !list.is_null())
            return list.get<ActualLevelSets>();
        if (const Json legacy = StorageUtils::LoadObjectSync(kLegacyStorageName); !legacy.is_null()) {
            auto set = legacy.get<ActualLevels>();
            // Braced initialisers run left to right, so the name moves up to the list before the
            // set is copied: a legacy set named "A" becomes a list named "A" that holds one set
            // with an empty name.
            return ActualLevelSets{std::exchange(set.level_map_name, ""), {set}};
        }
    } catch (const std::exception& failure) {
        DebugX::LogWarning(fmt::format("Ignoring the damaged saved levels file: {}", failure.what()));
    }
    return std::nullopt;
}

}  // namespace

void LevelMapManager::TryLoadLevelsFromDisk() {
    std::optional<ActualLevelSets> stored = ReadStoredList();
    if (!stored) {
        DebugX::Log("no saved levels file for '" + levelMapName_ + "' found");
    } else if (stored->level_map_name.empty() || levelMapName_.empty() ||
               stored->level_map_name == levelMapName_) {
        // An empty name on either side counts as a match, so the list takes the configured name
        // before it is applied.
        stored->level_map_name = levelMapName_;
        ApplyLevels(std::move(*stored));
    } else {
        DebugX::Log("requested level map " + levelMapName_ + " is difference from storage level_map " +
                    stored->level_map_name + ". Ignoring storage level_map.");
    }
}

void LevelMapManager::LiveLevels_LoadFromResources(bool take_first) {
    const std::string name = "level_sets." + RemoteConfigBase::GetConfigOSName();
    const std::optional<std::string> text = Resources::LoadText(name);
    if (!text) throw std::runtime_error(name + ".json is missing");
    if (auto list = ParseLevels(*text, /*asSets=*/true, take_first)) {
        ApplyLevels(std::move(*list));
    } else {
        VantrelAnalytics::Warn("live_levels.no_resources",
                               {{"err", levelMapName_ + " not found in live_levels resources file"}});
    }
}

std::optional<ActualLevelSets> LevelMapManager::ParseLevels(const std::string& jsonText, bool asSets,
                                                            bool take_first) const {
    const Json document = ParseJsonText(jsonText);
    // In an empty document begin() equals end(), so taking the first map can also give nothing.
    // The list below is named levelMapName_ even when the map taken has another key.
    const auto map = take_first ? document.begin() : document.find(levelMapName_);
    if (map == document.end()) return std::nullopt;

    ActualLevelSets list{levelMapName_};
    if (asSets) {
        for (const Json& set : map->at("sets")) list.sets.push_back(ParseLevelsInner(set));
    } else {
        list.sets.push_back(ParseLevelsInner(*map));
    }
    return list;
}

ActualLevels LevelMapManager::ParseLevelsInner(const Json& set) {
    ActualLevels parsed{.level_map_name = OptionalMember(set, "name").value_or("no-name"),
                        .subtitle = OptionalMember(set, "subtitle")};
    // Only the names are taken, so each slot starts with version 0, without a type and not
    // collapsed.
    for (const Json& name : set.at("levels")) parsed.levels.push_back({ConfigValue::ToText(name)});
    return parsed;
}

void LevelMapManager::SaveLevelsToDisk() const {
    // Until a list is applied there is nothing to dereference, and the stored list stays as it is.
    if (SaveToDisk && levels_) StorageUtils::SaveObjectSync(*levels_, kStorageName);
}
