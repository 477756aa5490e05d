#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "levels/board.h"

/// A cell that can be a key of ordered containers.
struct Place {
    int x = 0, y = 0;

    Place() = default;
    Place(Cell cell) : x(cell.x), y(cell.y) {}
    Cell ToCell() const { return {x, y}; }
    auto operator<=>(const Place&) const = default;
};

/// Where the player rests, with all that decides where it can go from there. Time is left out: the player is
/// taken to wait for whichever moment suits.
struct Situation {
    struct Ride {
        size_t platform = 0;
        /// The step from the player into the platform.
        Place side;
        /// Where a revive leads: the start of the last dash made from firm ground.
        Place reviveAt;

        auto operator<=>(const Ride&) const = default;
    };

    Place at;
    std::set<Place> closedGates;
    /// The shut temporary blockers, each with the number of dashes that it still lasts.
    std::map<Place, int> shutBlockers;
    /// The shut blocker that the player rests against, and so holds shut.
    std::optional<Place> leaningOn;
    /// Only those that were in a platform's way.
    std::set<Place> burstBubbles;
    /// Indices into the board's ambushes.
    std::set<size_t> sprungAmbushes;
    /// For each platform, the shifts along its axis at which it may be met.
    std::vector<std::set<int>> shifts;
    std::optional<Ride> ride;

    auto operator<=>(const Situation&) const = default;
};

/// One way from a situation to the next.
struct Passage {
    enum class Kind {
        Dash,
        /// A blocker opens, or a platform carries the player one cell on.
        Wait,
        /// A revive or a shield's bounce: it can happen, but no way through the level may need it.
        Mishap,
    };
    enum class End { Rest, Goal, Endless };

    Kind kind = Kind::Dash;
    Cell dir = Direction::kNone;
    End end = End::Rest;
    Situation to;
    /// The cells entered, in order.
    std::vector<Cell> path;
};

Situation StartOf(const Board& board);

/// All that can come next, by the rules of `PlayerController`. Enemies count only as causes of a revive.
std::vector<Passage> PassagesFrom(const Board& board, const Situation& from);
