#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/level_graph.h"

/// One dash of a route, and what must be true after it.
struct Leg {
    /// None for a ride into the goal.
    Cell dir = Direction::kNone;
    Cell end{0, 0};
    bool endsRiding = false;
    /// The dots and stars taken since the dash before.
    std::vector<Cell> takes;
};

/// A way to the goal that takes every dot and star, without its timing.
using Route = std::vector<Leg>;

/// A short route that clears the level from its far end towards the goal; empty when none is found.
Route PlanRoute(const Board& board, const LevelGraph& graph);

/// The route with exactly these dashes ("URDL"); empty when they miss a pickup or the goal.
Route FollowRoute(const Board& board, const LevelGraph& graph, std::string_view letters);

std::string LettersOf(const Route& route);
