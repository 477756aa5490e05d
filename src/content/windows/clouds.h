#pragma once

class UISystem;

/// The cloud transition; after the level map, which sinks away under it, and the game, whose camera it moves.
void AddClouds(UISystem& ui);
