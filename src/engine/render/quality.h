#pragma once

/// The graphics quality that the game asked for. The sprite renderer draws the same at every level.
namespace Quality {

/// From 0, the lowest.
int Level();
void SetLevel(int level);

}  // namespace Quality
