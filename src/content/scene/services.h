#pragma once

/// Adds the lifecycle hub, consent, sound, haptics, the leaderboard and sharing to the scene being built.
void AddServices();
