#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/key.h"
#include "levels/replay.h"
#include "random_player/dice.h"
#include "random_player/tally.h"
#include "random_player/targets.h"

/// Plays the running game by chance, through real input events, and logs what it does. Chance alone would
/// hardly ever win, so in some levels it follows the recorded solution between its whims.
class RandomPlayer : public Object {
public:
    /// The keys of the developer that act in the game, as a player on a keyboard may press them by chance.
    static constexpr std::array kDeveloperKeys{Key::W, Key::L, Key::N, Key::P, Key::R, Key::F,
                                               Key::D, Key::S, Key::X, Key::Q, Key::M};

    /// Make it once the game has started. Buttons that are rare in the tally are preferred. A developer uses
    /// the panel and every developer key; another player presses the `keys` now and then, mostly while a
    /// window is open.
    RandomPlayer(std::uint64_t seed, bool isDeveloper, std::vector<Key> keys, Tally& tally);

    /// Does one thing, which takes at least a frame.
    void Act();

private:
    void PlanLevel();
    void FollowSolution();
    void ActInLevel();
    void ActInWindows();
    void ActOddly();
    void ActAsDeveloper();
    void PressKeys();

    /// Mostly one that a click gets through to; a random point when there is no button.
    Vec2 ChooseTarget();
    Vec2 AnyPoint();
    void Click(int times);
    void TouchWithTwoFingers();
    void Drag();
    void Dash();
    void LeaveAndReturn();
    void JumpClock();
    void Wait();

    Dice dice_;
    bool isDeveloper_;
    std::vector<Key> keys_;
    Tally& tally_;
    Replayer replayer_;
    Solutions solutions_ = LoadSolutions();
    /// What is left of the solution that is being followed.
    std::span<const TimedDash> plan_;
};
