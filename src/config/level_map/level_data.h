#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace Vantrel::Tessikit {

/// The active level as analytics events and ads describe it; not the player's progress record.
struct LevelData {
    int LevelNumFlat = 0;
    int LevelSetNum = 0;
    int LevelSetLevelNum = 0;
    std::optional<std::string> LevelName;
    /// The names of the active set up to the active level, joined by "|".
    std::optional<std::string> AllLevels;
    int MaxLevels = 0;
    int WinCount = 0;
    int SkipCount = 0;
    Json Meta;
};

}  // namespace Vantrel::Tessikit
