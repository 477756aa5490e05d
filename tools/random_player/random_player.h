#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/object.h"
#include "levels/replay.h"
#include "random_player/dice.h"
#include "random_player/tally.h"
#include "random_player/targets.h"

/// Plays the running game by chance, through real input events, and logs what it does. Chance alone would
/// hardly ever win, so in some levels it follows the recorded solution between its whims.
class RandomPlayer : public Object {
public:
    /// Make it once the game has started. Buttons that are rare in the tally are preferred.
    RandomPlayer(std::uint64_t seed, bool isDeveloper, Tally& tally);

    /// Does one thing, which takes at least a frame.
    void Act();

private:
    void PlanLevel();
    void FollowSolution();
    void ActInLevel();
    void ActInWindows();
    void ActOddly();
    void ActAsDeveloper();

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
    Tally& tally_;
    Replayer replayer_;
    Solutions solutions_ = LoadSolutions();
    /// What is left of the solution that is being followed.
    std::span<const TimedDash> plan_;
};
