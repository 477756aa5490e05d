/*
 * Drives the running game through a solution, running frames until each dash is due and then
 * tapping its key. Two game events feed the shared state: a level becoming ready sets frame zero
 * and clears the win, and a win sets the flag by which a play is judged. Frames can therefore be
 * counted only once a level has become ready after the replayer was made.
 */
#include "levels/replay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "driver/simulation.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "gameplay/game.h"
#include "gameplay/player/player_controller.h"
#include "levels/board.h"
#include "screens/meta/stars_system.h"
#include "services/lifecycle/game_central.h"

namespace {

constexpr int kAllStars = 3;
/// Longer than any wait within a solution.
constexpr double kPatienceSec = 30;

Key KeyOf(Cell dir) {
    if (dir.x != 0) return dir.x > 0 ? Key::Right : Key::Left;
    return dir.y > 0 ? Key::Up : Key::Down;
}

bool IsPlayerAlive() {
    return PlayerController::instance().IsAlive();
}

std::string PlayerPlace() {
    return PlaceName(PlayerController::instance().currCell());
}

}  // namespace

Replayer::Replayer() {
    GameCentral::instance().OnLevelReady.Subscribe(*this, [this] {
        readyAt_ = Time::Now();
        hasWon_ = false;
    });
    GameCentral::instance().OnLevelWon.Subscribe(*this, [this] { hasWon_ = true; });
}

void Replayer::Enter(int levelNumber) {
    const Task<> load = Game::Instance().LoadLevel(levelNumber - 1);
    if (!Simulation::RunUntil([&] { return load.IsDone(); }))
        throw std::runtime_error("the level did not load");
    load.Result();
}

std::optional<std::string> Replayer::Play(const Solution& solution, int shift) {
    if (solution.empty()) return "the solution is empty";
    // With a first dash at 150 and the game already at frame 160, the shift becomes at least 10,
    // so a dash at 181 is made at 191 and the gaps between dashes hold.
    shift = std::max(shift, Frame() - solution.front().frame);
    for (size_t done = 0; done < solution.size(); ++done) {
        if (!RunTo(solution[done].frame + shift)) {
            return fmt::format("play ended at {} after {} dashes", PlayerPlace(), done);
        }
        Press(solution[done].dir);
    }
    // The result is not needed: after a win, a death or a timeout alike, `hasWon_` decides.
    Simulation::RunUntil([] { return !IsPlayerAlive(); }, kPatienceSec);
    if (!hasWon_) return fmt::format("the last dash ended at {}, not in the goal", PlayerPlace());

    const Game& game = Game::Instance();
    const int stars = StarsSystem::Instance().CurrStarsCollectedInLevel;
    if (game.AllDotsCollected() && stars == kAllStars) return std::nullopt;
    return fmt::format("won with {} stars and {} of {} dots", stars, game.dotsCollectedInLevel,
                       game.maxDotsInLevel);
}

int Replayer::Frame() const {
    if (!readyAt_) throw std::logic_error("no level has become ready since the replayer was made");
    // Rounded, because a float difference may fall just short of a whole frame.
    return static_cast<int>(std::lround((Time::Now() - *readyAt_) / Time::kFrameSec));
}

// Death ends the wait too, so the player is checked again afterwards.
bool Replayer::RunTo(int frame) const {
    return Simulation::RunUntil([&] { return Frame() >= frame || !IsPlayerAlive(); }, kPatienceSec) &&
           IsPlayerAlive();
}

void Replayer::Press(Cell dir) {
    Input::SendKey(KeyOf(dir), true);
    Simulation::RunFrames();
    Input::SendKey(KeyOf(dir), false);
}
