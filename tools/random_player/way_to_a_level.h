#pragma once

/// Plays calmly from wherever the game is until a new level has begun and the hero has moved in it; false
/// when the game is stuck. The tutorial's levels cannot be left, so there the one in play will do.
bool FindWayToALevel();
