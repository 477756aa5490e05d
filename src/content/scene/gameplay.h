#pragma once

/// Adds the meta systems, the camera, the backdrop, the player and the controllers of the levels.
void AddGameplay();
