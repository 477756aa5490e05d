#pragma once

/// The screen manager with every window of the game.
void AddScreens();
