#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "random_player/tally.h"

/// Watches one launch frame by frame: counts what is reached, and quits the game at the first fault.
class Referee : public Object {
public:
    enum class Rules {
        /// Nothing may be logged as an error.
        Strict,
        /// A broken ad network or store may be reported, but not by an exception.
        BrokenServices,
        /// The developer's keys may do anything but crash, hang, leak or leave a screen that takes no click.
        Developer,
    };

    /// Make it before the game starts, so that it sees the start-up's log.
    Referee(Rules rules, Tally& tally);

    /// Begins the checks of each frame, once the game has started.
    void WatchGame();
    void Fail(const std::string& reason);
    const std::optional<std::string>& Fault() const { return fault_; }

    /// What a player must find again at the next launch.
    static Json Progress();

private:
    void CheckMessage(Log::Level level, const std::string& text);
    void CheckCounts();
    void CheckScreens();
    void CountScreens();

    Rules rules_;
    Tally& tally_;
    std::set<std::string> shown_;
    std::optional<std::string> fault_;
};
