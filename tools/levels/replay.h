#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "levels/solution.h"

/// Plays solutions in the running headless game, through real key events. It must exist before the level is
/// loaded, because a solution counts game time from the moment that its level is ready.
class Replayer : public Object {
public:
    Replayer();

    /// Loads the level of that number, counted from 1, and runs frames until it is ready.
    void Enter(int levelNumber);

    /// Plays the level that was ready last, `shift` frames later than recorded, up to the moment of the win.
    /// Returns what went wrong, or nothing for a win with every dot and star. The first dash is due 3.25 s
    /// into the level; a later call delays all of them, which only a level without moving dangers forgives.
    std::optional<std::string> Play(const Solution& solution, int shift = 0);

    /// Frames of game time since the level was ready.
    int Frame() const;
    /// Runs the game up to that frame; false when the player is gone before, or time stands still.
    bool RunTo(int frame) const;
    /// Taps the arrow key, which takes a frame.
    static void Press(Cell dir);
    bool HasWon() const { return hasWon_; }

private:
    std::optional<float> readyAt_;
    bool hasWon_ = false;
};
