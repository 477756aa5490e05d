#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

class GameObject;

enum class TempBlockerState {
    Open,
    /// The player is on it; it shuts at the next cell.
    Triggered,
    Wall,
};

/// A cell that turns into a wall for a while after the player has passed it.
struct TempBlockerData {
    TempBlockerState State = TempBlockerState::Open;
    ::Cell Cell{0, 0};
    /// The timer that opens it again.
    Sequence Seq = {};
    /// Shown while it is open.
    Ref<GameObject> Visual = {};
};
