#pragma once

/// The missions system, with the missions that a new player starts from.
void AddMissions();
