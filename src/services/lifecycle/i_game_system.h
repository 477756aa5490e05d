#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/json.h"

/// A system that hears the moments in the life of the app and its levels, once registered with `GameCentral`.
class IGameSystem {
public:
    virtual ~IGameSystem() = default;

    virtual void App_Open() = 0;
    virtual void App_GainFocus() = 0;
    virtual void App_LoseFocus() = 0;
    virtual void App_Pause() = 0;
    virtual void App_Resume() = 0;
    virtual void App_Close() = 0;
    virtual void Game_Ready() = 0;
    virtual void Level_Ready(bool show_ads = true) = 0;
    virtual void Level_Start() = 0;
    virtual void Level_Lost(const Json& stats) = 0;
    virtual Task<> Level_Restart() = 0;
    virtual void Level_InTrouble(int score) = 0;
    virtual void Level_Won(const Json& stats) = 0;
    virtual void Level_Skipped() = 0;
    virtual Task<> Level_Next(bool show_ads = true) = 0;
    virtual void Level_Quit() = 0;
    virtual void Level_Prev() = 0;
    virtual void Level_RecoverFromTrouble() = 0;
    virtual void Game_Complete() = 0;
    /// Whether the reward asked for at `source` may be granted.
    virtual Task<bool> Game_Rewarded(std::string source) = 0;
    virtual void Level_Load(int level_num) = 0;
};
