#include "levels/recorder.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "driver/simulation.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "levels/replay.h"
#include "levels/what_if.h"

namespace {

/// Waits are tried in ticks of this many frames.
constexpr int kTickFrames = 3;
// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
constexpr int kAmpleTicks = static_cast<int>(kAmpleWindowSec / Time::kFrameSec / kTickFrames + 0.5);
constexpr int kMaxWaitTicks = 200;
/// The clouds have cleared by then. The first dash also sets the shooters' beat, and this one wakes them
/// midway between two of their looks at the clock, so that a few frames more or less change nothing.
constexpr int kFirstDashFrame = 195;
/// A dash is not blamed on one that came more than this many legs before it.
constexpr size_t kMaxLegsBack = 6;
constexpr size_t kMaxDeadEnds = 60;
constexpr int kStressRuns = 14;
constexpr int kMaxStressShift = 3;

/// In ticks: the least time from the end of a dash to the next, and how far each dash may be off either way.
struct Pace {
    int pause;
    int margin;
};
constexpr Pace kPaces[] = {{6, 4}, {5, 3}, {4, 2}, {2, 1}};

/// What a search hands back from a copy of the game.
struct Progress {
    bool solved = false;
    /// From the last leg backwards: the frame of each dash, and its window in ticks.
    std::vector<std::pair<int, int>> timings;
    size_t farthestLeg = 0;
    /// The legs, each with a coarse time of arrival, from which there was no way on.
    std::set<std::pair<size_t, int>> deadEnds;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Progress, solved, timings, farthestLeg, deadEnds)

/// Makes the dash now; whether it ends as planned.
bool PlayLeg(const Replayer& replayer, const Leg& leg, bool isLast) {
    const PlayerController& player = PlayerController::instance();
    if (!player.IsAlive() || player.isMoving()) return false;
    if (leg.dir != Direction::kNone) Replayer::Press(leg.dir);
    Simulation::RunUntil(
        [&] { return !player.IsAlive() || (!player.isMoving() && leg.dir != Direction::kNone); });

    const Tilemap& items = *TilesManager::Instance().CurrItemsTilemap;
    if (std::ranges::any_of(leg.takes, [&](Cell cell) { return items.GetTile(cell) != nullptr; }))
        return false;
    if (isLast) return replayer.HasWon();
    return player.IsAlive() && player.isPaired() == leg.endsRiding &&
           (leg.endsRiding || player.currCell() == leg.end);
}

/// After which waits from now a leg succeeds; tried as far ahead as it is asked.
class Chances {
public:
    Chances(const Replayer& replayer, const Leg& leg, bool isLast)
        : replayer_(replayer), leg_(leg), isLast_(isLast) {}

    bool IsGood(int tick) { return At(tick) == kGood; }
    bool IsAlive(int tick) { return At(tick) != kDead; }

    /// The length of the good span around a tick, up to `kAmpleTicks`.
    int WindowAround(int tick) {
        int first = tick, last = tick;
        while (first > 0 && IsGood(first - 1)) --first;
        while (last - first + 1 < kAmpleTicks && IsGood(last + 1)) ++last;
        return std::min(last - first + 1, kAmpleTicks);
    }

private:
    static constexpr char kGood = '+', kBad = '-', kDead = 'x';

    char At(int tick) {
        while (std::ssize(known_) <= tick) known_ += WhatIf([this] { return TryNextTicks(); });
        return known_[tick];
    }

    std::string TryNextTicks() const {
        const int now = replayer_.Frame();
        std::string outcomes;
        for (int tick = static_cast<int>(known_.size()); std::ssize(outcomes) < kAmpleTicks; ++tick) {
            if (!replayer_.RunTo(now + tick * kTickFrames)) return outcomes + kDead;
            outcomes +=
                WhatIf([this] { return std::string{PlayLeg(replayer_, leg_, isLast_) ? kGood : kBad}; });
        }
        return outcomes;
    }

    const Replayer& replayer_;
    const Leg& leg_;
    const bool isLast_;
    std::string known_;
};

/// A depth-first search over the waits. Each leg is played in a copy of the game, which is dropped to go
/// back.
class WaitSearch {
public:
    WaitSearch(const Route& route, Pace pace) : route_(route), pace_(pace) {}

    Progress Run(int levelNumber) {
        InCopy([&] {
            replayer_.Enter(levelNumber);
            replayer_.RunTo(kFirstDashFrame - pace_.pause * kTickFrames);
            SolveFrom(0);
        });
        return progress_;
    }

private:
    void InCopy(const std::function<void()>& search) {
        progress_ = nlohmann::json::parse(WhatIf([&] {
            search();
            return nlohmann::json(progress_).dump();
        }));
    }

    void SolveFrom(size_t leg) {
        progress_.solved = leg == route_.size();
        progress_.farthestLeg = std::max(progress_.farthestLeg, leg);
        const std::pair arrival{leg, replayer_.Frame() / (pace_.margin * kTickFrames)};
        if (progress_.solved || progress_.deadEnds.contains(arrival)) return;

        const bool isLast = leg + 1 == route_.size();
        Chances chances(replayer_, route_[leg], isLast);
        for (int tick = pace_.pause; tick < kMaxWaitTicks && chances.IsAlive(tick) && !IsHopeless(leg);
             ++tick) {
            if (!HasMargin(chances, tick)) continue;
            const int frame = replayer_.Frame() + tick * kTickFrames;
            InCopy([&] {
                if (replayer_.RunTo(frame) && PlayLeg(replayer_, route_[leg], isLast)) SolveFrom(leg + 1);
            });
            if (progress_.solved) return progress_.timings.push_back({frame, chances.WindowAround(tick)});
            tick += pace_.margin;
        }
        progress_.deadEnds.insert(arrival);
    }

    bool HasMargin(Chances& chances, int tick) const {
        for (int near = tick - pace_.margin; near <= tick + pace_.margin; ++near) {
            if (!chances.IsGood(near)) return false;
        }
        return true;
    }

    bool IsHopeless(size_t leg) const {
        const auto near = progress_.deadEnds.lower_bound({leg, 0});
        return leg + kMaxLegsBack < progress_.farthestLeg ||
               std::cmp_greater(std::distance(near, progress_.deadEnds.end()), kMaxDeadEnds);
    }

    const Route& route_;
    const Pace pace_;
    Replayer replayer_;
    Progress progress_;
};

Recording RecordingOf(const Route& route, const Progress& progress) {
    Recording recording{.tightestWindowSec = kAmpleWindowSec};
    int tightest = kAmpleTicks;
    for (size_t leg = 0; leg < route.size(); ++leg) {
        if (route[leg].dir == Direction::kNone) continue;
        const auto [frame, window] = progress.timings[route.size() - 1 - leg];
        recording.solution.push_back({route[leg].dir, frame});
        if (window >= tightest) continue;
        tightest = window;
        recording.tightestWindowSec = window * kTickFrames * Time::kFrameSec;
        recording.tightestAt = route[leg].end;
    }
    return recording;
}

}  // namespace

Recording RecordSolution(int levelNumber, const Route& route) {
    std::string problem;
    for (const Pace& pace : kPaces) {
        const Progress progress = WaitSearch(route, pace).Run(levelNumber);
        if (!progress.solved) {
            const size_t leg = progress.farthestLeg;
            problem = fmt::format("no moment suits dash {} ({} to {})", leg + 1, LetterOf(route[leg].dir),
                                  PlaceName(route[leg].end));
            continue;
        }
        Recording recording = RecordingOf(route, progress);
        const auto failure = StressSolution(levelNumber, recording.solution);
        if (!failure) return recording;
        problem = "the solution depends on luck: " + *failure;
    }
    throw std::runtime_error(fmt::format("{}, on the route {}", problem, LettersOf(route)));
}

std::optional<std::string> StressSolution(int levelNumber, const Solution& solution) {
    for (int run = 0; run < kStressRuns; ++run) {
        const int shift = run % (2 * kMaxStressShift + 1) - kMaxStressShift;
        const std::string failure = WhatIf([&] {
            Random::Seed(run);
            Replayer replayer;
            replayer.Enter(levelNumber);
            return replayer.Play(solution, shift).value_or("");
        });
        if (!failure.empty()) return fmt::format("{} (seed {}, shifted by {} frames)", failure, run, shift);
    }
    return std::nullopt;
}
