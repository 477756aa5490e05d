#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/input/key.h"
#include "platform/launch_options.h"
#include "random_player/referee.h"

/// One launch of the game, from its start to a normal quit.
struct Sitting {
    LaunchOptions options;
    Referee::Rules rules = Referee::Rules::Strict;
    /// Developer keys that a player who is no developer presses by chance.
    std::vector<Key> keys;
    std::uint64_t seed = 0;
    /// Seconds by which the wall clock has moved since the last quit.
    int awaySec = 0;
    /// Of random play.
    int frames = 0;
    /// Whether a level must be started afterwards; otherwise the game quits wherever it is.
    bool endsInALevel = false;
    std::filesystem::path tallyFile;
    /// Takes the wall clock and the player's progress from one launch to the next.
    std::filesystem::path lastQuitFile;

    /// Throws at the first fault. The game runs once in a process, so this does too.
    void Play() const;
};
