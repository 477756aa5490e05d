#pragma once

#include <optional>
#include <string>

#include "levels/route.h"
#include "levels/solution.h"

/// A solution, and how much its timing asks of a player.
struct Recording {
    Solution solution;
    /// The shortest span in which one of the dashes can be made, and where that dash ends. Spans of
    /// `kAmpleWindowSec` and more are not told apart.
    double tightestWindowSec = 0;
    Cell tightestAt{0, 0};
};

inline constexpr double kAmpleWindowSec = 0.6;

/// Finds the moments at which the route's dashes succeed in that level of the running game, at a player's
/// pace and with as much slack as can be had. Throws an error that names the dash it could not get past.
Recording RecordSolution(int levelNumber, const Route& route);

/// Replays the solution a few frames early and late and with several seeds; returns the first thing that went
/// wrong. Like `RecordSolution`, it leaves the running game as it was.
std::optional<std::string> StressSolution(int levelNumber, const Solution& solution);
