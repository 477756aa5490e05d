#pragma once

class UISystem;

/// The windows of a level's course: start, revive, lost and won, and the player's level-up.
void AddLevelWindows(UISystem& ui);
