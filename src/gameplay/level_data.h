#pragma once

#include "engine/core/json.h"

/// What the game remembers of one level.
struct LevelData {
    /// Counted from 1.
    int PrettyLevelNum = 0;
    /// The best of all wins.
    int StarsCollected = 0;
    /// The best of all wins; big dots and coins count too.
    int DotsCollected = 0;
    /// The pickups that the level had at its last win.
    int MaxDotsInLevel = 0;
    /// The last win took every pickup.
    bool AllDotsCollected = false;
    bool RewardClaimed = false;

    bool operator==(const LevelData&) const = default;
};

void to_json(Json& json, const LevelData& record);
/// Throws when a field is missing or of another kind.
void from_json(const Json& json, LevelData& record);
