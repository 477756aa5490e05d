#pragma once

#include <string>
#include <string_view>

#include "scenarios/scenario_test.h"

/// A player past the tutorial, with five lives, who is about to play level 4.
class LevelScenario : public ScenarioTest {
protected:
    LevelScenario() {
        config["tutorial"] = false;  // or the first launch would add a chest
        SkipTutorial(4);
        SetPrefs({{PrefKey::kLives, 5}});
    }

    /// Launches the game, enters the current level and plays the pieces.
    template <class... Pieces>
    Launch PlayLevel(const Pieces&... pieces) {
        return Play({Piece::kReachLobby, Piece::kStartLevel, pieces...});
    }

    /// Fills the sheet with copies of one level.
    void UseLevel(const std::string& rows) {
        levels.clear();
        for (int level = 0; level < 6; ++level) levels += "L\n" + rows;
    }
};
