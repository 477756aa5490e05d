#pragma once

#include <optional>
#include <string>

/// Names one set of levels.
struct LevelSetID {
    /// The set's position, from 1; 0 names no set.
    int Num = 0;
    std::string Name = {};
    std::optional<std::string> Subtitle = {};
};

/// Names one slot of the level map.
struct LevelID {
    /// The slot's position within its set, from 1.
    int NumInLevelSet = 0;
    /// The slot's position over all sets, from 1.
    int NumFlat = 0;
    ::LevelSetID LevelSetID = {};

    /// The slot's name as it stands, variants unresolved.
    std::optional<std::string> NamePeek() const;
    /// The slot's final name, which is fixed by asking.
    std::optional<std::string> NameCollapse() const;
};
