#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/levels_csv.h"

/// What a search over a level's dash rules finds.
struct LevelFindings {
    /// One line each; a sound level has none.
    std::vector<std::string> faults;
    /// A way to the goal with the fewest dashes, as letters: "URDL".
    std::string shortestWay;
    /// The stars that no way with that few dashes touches.
    int starsOffShortestWay = 0;
    int dots = 0;
    /// Of the floor, in cells.
    Cell size{0, 0};
};

/// Looks for slips in the sheet, for dots and stars out of reach, and for resting places from which the goal
/// is out of reach, also after a revive or a shield's bounce. A flood excuses those, since it ends the
/// attempt.
LevelFindings CheckLevel(const RawLevelData& level);
