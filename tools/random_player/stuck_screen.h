#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "random_player/tally.h"

/// Tells a screen that takes no click from one that only makes the player wait.
///
/// What counts is what a player can see and reach: the canvases on the screen, the buttons on them and
/// whether a click gets through to each, the level and the hero's cell. Labels are left out, since counters
/// and timers move by themselves; so are the developer's panel and its button, and while the panel is open
/// nothing is judged.
///
/// After a stretch in which none of that changed, the watch tries the way out itself: it clicks every button
/// on the screen, the topmost first, and presses the four arrows, giving each time for window animations and
/// the clouds to start. The screen is stuck when two such rounds change nothing. A busy marker, the clouds,
/// or a window that is opening or closing only make the stretch longer, since that is when the game asks
/// for patience; no wait may outlast the longest one, though.
class StuckScreenWatch {
public:
    explicit StuckScreenWatch(Tally& tally);

    /// After each deed of the random player. Answers what is stuck, with what was tried.
    std::optional<std::string> Look();
    /// The same after a shorter stretch, since the quit comes next.
    std::optional<std::string> LookBeforeLeaving();

private:
    std::optional<std::string> LookAfter(double quietSec, double waitSec);
    std::optional<std::string> TryTheWayOut();
    /// Whether the screen differs from the last look; starts a new stretch if so.
    bool HasChanged();

    Tally& tally_;
    Json seen_;
    std::int64_t sameSinceFrame_ = 0;
    /// Of the current stretch, those in which the game did not ask for patience.
    std::int64_t idleFrames_ = 0;
    std::int64_t lastLookFrame_ = 0;
};
