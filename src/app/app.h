#pragma once

#include "platform/launch_options.h"

/// The running program: the engine and the platform are up for as long as it exists.
class App {
public:
    enum class Mode { Windowed, Headless };

    /// Throws an error whose one line tells the user what to do.
    App(const LaunchOptions& options, Mode mode);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Quits in good order: quit hooks, pending saves, preferences.
    ~App();

    /// Runs the two load hooks and wakes the game's scene.
    void StartGame();
};
