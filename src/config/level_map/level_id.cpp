/*
 * Looks up a slot's name through the current LevelMapManager, giving nothing while there is none;
 * NameCollapse can change the map, NamePeek cannot.
 */
#include "config/level_map/level_id.h"

#include "config/level_map/level_map_manager.h"

std::optional<std::string> LevelID::NamePeek() const {
    const auto& map = LevelMapManager::Instance;
    return map ? map->PeekLevelNameBy1BasedLevelNum(NumInLevelSet, LevelSetID) : std::nullopt;
}

std::optional<std::string> LevelID::NameCollapse() const {
    const auto& map = LevelMapManager::Instance;
    return map ? map->GetAndCollapseLevelNameBy1BasedLevelNum(NumInLevelSet, LevelSetID) : std::nullopt;
}
