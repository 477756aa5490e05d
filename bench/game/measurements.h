#pragma once

#include <filesystem>

#include "platform/launch_options.h"

// Each starts the game, so each needs a process of its own. Figures are printed as lines of "name value".

/// In a window and in real time: when the first frame with a living hero, or with the lobby, has been shown.
void MeasureLaunch(const LaunchOptions& options);

/// In a window and in real time: the processor time of all threads, in cores, once the first screen is at
/// rest. The privacy notice of a new install is closed first.
void MeasureRest(const LaunchOptions& options);

/// In a window, on the simulated clock: screenshots of what the window shows, every half second of a tour
/// through every window and theme, into the folder. Two builds must give the same pictures.
void MeasurePictures(const LaunchOptions& options, const std::filesystem::path& folder);

/// In a window: the memory of every screen, every theme and 200 level loads, and the delay of a key press.
void MeasureMemory(const LaunchOptions& options);

/// Without a display: the cost and the draw calls of each frame of every screen, level and theme. It also
/// prints a table of them, whose lines begin with a bar.
void MeasureFrames(const LaunchOptions& options);
