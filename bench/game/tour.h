#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/app.h"
#include "levels/replay.h"

/// Leads a new install with its real windows, sounds and stand-in ads from screen to screen, on the simulated
/// clock. Every step throws when the game does not go along.
class Tour {
public:
    static constexpr std::array kThemes{"nature", "candy", "morra1",   "morra2", "morra3",
                                        "morra4", "cloud", "abstract", "monster"};

    /// Starts the game, without the tutorial.
    Tour(const LaunchOptions& options, App::Mode mode);

    /// The name of the screen that the tour is at.
    const std::string& Stop() const { return stop_; }
    const Solutions& AllSolutions() const { return solutions_; }

    /// From the privacy notice through the windows of a level and the lobby's, back into a level.
    void VisitEveryWindow();
    /// Presses on through whatever windows are up until a level is in play, and swaps it for this one.
    void Enter(int levelNumber, const std::string& stop);
    /// Plays the level that was entered to its goal.
    void Win(int levelNumber);
    /// Makes the first dashes of the level that was entered.
    void Dash(int levelNumber, int dashes);
    static void SetTheme(const char* key);

private:
    void Stay(const std::string& stop, double seconds);
    void VisitLevelWindows();
    void VisitLobbyWindows();
    void ReachLevel();

    App app_;
    std::optional<Replayer> replayer_;
    Solutions solutions_ = LoadSolutions();
    std::string stop_ = "start";
};
