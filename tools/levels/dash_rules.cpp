/*
 * Works out on the grid alone what can follow when a resting player dashes, waits or rides.
 * `PassagesFrom` hands one situation to a `Tracer`, whose starting methods copy it into a passage
 * and move that along. For every cell, `Slide` asks for a deadly wall, a block and a platform
 * before `Enter` applies the cell's effects. Outcomes other than the goal and an endless dash go
 * through `Rest`, which ages the blockers and splits the result by where the platforms may be. A
 * passage can fork: a possible death or boarding is stored while the original slides on.
 */
#include "levels/dash_rules.h"

#include <algorithm>
#include <utility>

namespace {

using Item = CellTiles::Item;
using Kind = Passage::Kind;

/// About as many as a quick player makes while a temporary blocker is shut.
constexpr int kDashesWhileShut = 6;

// Platforms and enemies have no part in this answer. A cell beyond the floor is not in `open`, so
// the edge of the level ends a slide and a platform's run like any wall.
bool IsBlocked(const Board& board, const Situation& now, Cell cell) {
    return !board.IsOpen(cell) || now.closedGates.contains(cell) || now.shutBlockers.contains(cell);
}

// Moves the cell back instead of the platform forward: with axis (1, 0) and shift 2, cell (7, 3)
// is covered if (5, 3) is a home cell.
bool Covers(const Board::Platform& platform, int shift, Cell cell) {
    return std::ranges::count(platform.cells, cell - shift * platform.axis) > 0;
}

// A bubble that has not burst stops a platform, though a player passes through it.
bool Fits(const Board& board, const Situation& now, const Board::Platform& platform, int shift) {
    return std::ranges::none_of(platform.cells, [&](Cell home) {
        const Cell cell = home + shift * platform.axis;
        const bool isBubble = board.ItemAt(cell) == Item::Bubble && !now.burstBubbles.contains(cell);
        return isBubble || IsBlocked(board, now, cell);
    });
}

// Takes the whole line, however far away the platform is. Other bubbles stay out of
// `burstBubbles`, so bursting them does not multiply situations that play alike.
bool IsInLineWithPlatform(const Board& board, Cell cell) {
    return std::ranges::any_of(board.platforms, [&](const Board::Platform& platform) {
        return std::ranges::any_of(platform.cells, [&](Cell home) {
            return platform.axis.x != 0 ? home.y == cell.y : home.x == cell.x;
        });
    });
}

/// The stretch over which a platform shuttles, starting from that shift. A resting player is in its way.
std::set<int> StretchAround(const Board& board, const Situation& now, const Board::Platform& platform,
                            int start) {
    // The start is taken untested. With the player in the way at shift 2, a start of 0 can give
    // {-1, 0, 1}, and a start of 3 can give {3, 4}.
    std::set<int> stretch{start};
    for (const int step : {-1, 1}) {
        for (int shift = start + step; Fits(board, now, platform, shift); shift += step) {
            if (Covers(platform, shift, now.at.ToCell())) break;
            stretch.insert(shift);
        }
    }
    return stretch;
}

/// Lets the platforms run. One that may be on either side of the player makes two situations.
std::vector<Situation> Settled(const Board& board, const Situation& now) {
    std::vector<Situation> settled{now};
    for (size_t i = 0; i < board.platforms.size(); ++i) {
        // The ridden platform keeps its single shift, which `RideOn` reads as its exact position.
        if (now.ride && now.ride->platform == i) continue;
        std::set<std::set<int>> stretches;
        for (const int shift : now.shifts[i]) {
            // Shifts come in ascending order and a stretch has no gaps, so looking into the last
            // stretch is enough.
            if (!stretches.empty() && stretches.rbegin()->contains(shift)) continue;
            stretches.insert(StretchAround(board, now, board.platforms[i], shift));
        }
        // Each platform multiplies what was gathered so far: two platforms with two stretches each
        // make four situations.
        for (const Situation& partly : std::exchange(settled, {})) {
            for (const std::set<int>& stretch : stretches) settled.emplace_back(partly).shifts[i] = stretch;
        }
    }
    return settled;
}

/// Follows the player from one situation, and gathers every way in which that can end.
class Tracer {
public:
    // Both references must outlive the tracer. On a platform the revive place comes from the ride,
    // so a chain of rides still leads back to firm ground.
    Tracer(const Board& board, const Situation& from)
        : board_(board), from_(from), reviveAt_(from.ride ? from.ride->reviveAt : from.at) {}

    void Dash(Cell dir) {
        if (from_.ride && from_.ride->side == Place(dir)) return;
        Passage passage{.kind = Kind::Dash, .dir = dir, .to = from_};
        passage.to.ride.reset();
        passage.to.leaningOn.reset();
        Slide(std::move(passage), dir);
    }

    void RideOn(int step) {
        const size_t index = from_.ride->platform;
        const Board::Platform& platform = board_.platforms[index];
        const int shift = *from_.shifts[index].begin() + step;
        Cell dir = step * platform.axis;
        const Cell next = from_.at.ToCell() + dir;
        if (IsBlocked(board_, from_, next) || !Fits(board_, from_, platform, shift)) return;

        Passage passage{.kind = Kind::Wait, .to = from_};
        passage.to.shifts[index] = {shift};
        if (!Enter(passage, next, dir)) return;
        if (!board_.springs.contains(next) && !board_.portals.contains(next)) return Rest(std::move(passage));
        // By now `Enter` has turned `dir` on a spring or moved the player through a portal. The
        // slide goes on without the platform, still as a wait that costs no dash.
        passage.to.ride.reset();
        Slide(std::move(passage), dir);
    }

    void AwaitOldestBlocker() {
        Passage passage{.kind = Kind::Wait, .to = from_};
        auto& shut = passage.to.shutBlockers;
        auto oldest = shut.end();
        for (auto blocker = shut.begin(); blocker != shut.end(); ++blocker) {
            if (IsHeldShut(from_, blocker->first)) continue;
            // Of equal counts the first in map order opens: with 5, 3 and 3 it is the second, and
            // the others keep their counts.
            if (oldest == shut.end() || blocker->second < oldest->second) oldest = blocker;
        }
        if (oldest == shut.end()) return;
        shut.erase(oldest);
        Rest(std::move(passage));
    }

    std::vector<Passage> TakePassages() { return std::move(passages_); }

private:
    static bool IsHeldShut(const Situation& now, Place blocker) {
        return blocker == now.at || blocker == now.leaningOn;
    }

    void Slide(Passage passage, Cell dir) {
        // No dash that ends can cross a cell more often than once in each direction.
        while (passage.path.size() <= kFourWays.size() * board_.open.size()) {
            const Cell next = passage.to.at.ToCell() + dir;
            // Asked before `IsBlocked`, since a deadly cell that is not open would otherwise end
            // the dash as a plain rest.
            if (board_.IsDeadly(next)) return HitDeadlyWall(std::move(passage), dir);
            if (IsBlocked(board_, passage.to, next)) {
                if (passage.to.shutBlockers.contains(next)) passage.to.leaningOn = next;
                return Rest(std::move(passage));
            }
            // Platforms come first, because a boarding must be stored while the player is still in
            // the cell before the platform.
            if (!PassPlatforms(passage, dir) || !Enter(passage, next, dir)) return;
        }
        passage.end = Passage::End::Endless;
        passages_.push_back(std::move(passage));
    }

    /// Boards each platform that may be in the next cell; false when one is sure to be there.
    bool PassPlatforms(Passage& passage, Cell dir) {
        const Cell next = passage.to.at.ToCell() + dir;
        for (size_t i = 0; i < board_.platforms.size(); ++i) {
            std::set<int>& shifts = passage.to.shifts[i];
            // Goes over a copy, as the loop erases from the set itself. With shifts {1, 2, 3} and
            // only 2 in the way, one boarding is stored at 2 and the slide goes on with {1, 3}.
            for (const int shift : std::set(shifts)) {
                if (!Covers(board_.platforms[i], shift, next)) continue;
                Passage boarding = passage;
                boarding.to.shifts[i] = {shift};
                boarding.to.ride = {i, dir, reviveAt_};
                Rest(std::move(boarding));
                shifts.erase(shift);
            }
            if (shifts.empty()) return false;
        }
        return true;
    }

    /// A spring turns `dir`. False when the passage has ended.
    bool Enter(Passage& passage, Cell cell, Cell& dir) {
        Situation& now = passage.to;
        now.at = cell;
        passage.path.push_back(cell);
        const Item item = board_.ItemAt(cell);
        if (item == Item::Goal) {
            passage.end = Passage::End::Goal;
            passages_.push_back(std::move(passage));
            return false;
        }
        if (item == Item::OneWayBlocker) now.closedGates.insert(cell);
        if (item == Item::TempBlocker) now.shutBlockers[cell] = kDashesWhileShut;
        if (item == Item::Bubble && IsInLineWithPlatform(board_, cell)) now.burstBubbles.insert(cell);
        // Must precede the danger test, so that an ambush whose range includes its trigger can
        // strike in that very cell.
        SpringAmbushes(now);
        // Danger is a chance, not a certainty: the revive is stored as one outcome, and the
        // passage goes on as if the player had got through.
        if (IsInDanger(now)) Revive(now);
        if (board_.springs.contains(cell)) dir = WayOffSpring(now, cell, dir);

        const auto portal = board_.portals.find(cell);
        if (portal == board_.portals.end()) return true;
        // The exit is not added to the path and its item has no effect; only the danger there is
        // tested.
        now.at = portal->second;
        now.ride.reset();
        if (IsInDanger(now)) Revive(now);
        // Whatever blocks the exit does no harm, since the player never sets off towards it.
        if (!IsBlocked(board_, now, portal->second + dir)) return true;
        Rest(std::move(passage));
        return false;
    }

    void SpringAmbushes(Situation& now) const {
        for (size_t i = 0; i < board_.ambushes.size(); ++i) {
            if (board_.ambushes[i].trigger == now.at.ToCell()) now.sprungAmbushes.insert(i);
        }
    }

    bool IsInDanger(const Situation& now) const {
        const Cell cell = now.at.ToCell();
        return board_.dangerous.contains(cell) || std::ranges::any_of(now.sprungAmbushes, [&](size_t i) {
                   return board_.ambushes[i].range.contains(cell);
               });
    }

    Cell WayOffSpring(const Situation& now, Cell cell, Cell arrival) const {
        const Cell side = arrival.x != 0 ? Direction::kUp : Direction::kRight;
        const Cell corner = board_.springs.at(cell);
        // A side that is blocked or faces the spring's corner sends the player the other way,
        // whether or not that is free. A spring in the upper right corner turns a sideways arrival
        // down and a vertical one left.
        const bool isBacked = IsBlocked(board_, now, cell + side) || corner * side == side;
        return isBacked ? -side : side;
    }

    void HitDeadlyWall(Passage passage, Cell dir) {
        // `Revive` works on a copy, so the passage itself is still there for the bounce.
        Revive(passage.to);
        // A shield saves the player only once, and bounces it back.
        if (std::exchange(passage.kind, Kind::Mishap) == Kind::Mishap) return;
        if (board_.IsDeadly(passage.to.at.ToCell() - dir)) return Rest(std::move(passage));
        Slide(std::move(passage), -dir);
    }

    /// What the dash has closed stays closed, but the temporary blockers have had time to open.
    void Revive(Situation now) {
        now.at = reviveAt_;
        // Left in the set, a gate that the player revives in would count as shut once the player
        // has moved off it.
        now.closedGates.erase(reviveAt_);
        now.shutBlockers.clear();
        now.leaningOn.reset();
        now.ride.reset();
        Rest({.kind = Kind::Mishap, .to = std::move(now)});
    }

    void Rest(Passage passage) {
        if (passage.kind == Kind::Dash) {
            // A dash that enters no cell is dropped, unless it left or boarded a platform, which
            // changes the situation all the same.
            if (passage.path.empty() && !from_.ride && !passage.to.ride) return;
            AgeBlockers(passage.to);
        }
        for (Situation& settled : Settled(board_, passage.to))
            passages_.emplace_back(passage).to = std::move(settled);
    }

    static void AgeBlockers(Situation& now) {
        for (auto& [blocker, dashesLeft] : now.shutBlockers) {
            // A blocker shut by this dash drops from 6 to 5 at once and opens at the end of the
            // fifth dash after it. One that the player stands in does not age, and one that it
            // leans on stops at 1.
            if (blocker != now.at) dashesLeft = std::max(dashesLeft - 1, blocker == now.leaningOn ? 1 : 0);
        }
        std::erase_if(now.shutBlockers, [](const auto& blocker) { return blocker.second == 0; });
    }

    const Board& board_;
    const Situation& from_;
    const Place reviveAt_;
    std::vector<Passage> passages_;
};

}  // namespace

Situation StartOf(const Board& board) {
    Situation start{.at = board.layout.PlayerCell};
    start.shifts.assign(board.platforms.size(), std::set{0});
    // Each platform starts with one shift, so settling cannot split anything and the front is the
    // only situation.
    return Settled(board, start).front();
}

std::vector<Passage> PassagesFrom(const Board& board, const Situation& from) {
    Tracer tracer(board, from);
    for (const Cell& dir : kFourWays) tracer.Dash(dir);
    tracer.AwaitOldestBlocker();
    if (from.ride) {
        for (const int step : {-1, 1}) tracer.RideOn(step);
    }
    return tracer.TakePassages();
}
