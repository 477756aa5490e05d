#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "screens/windows/meta_button_mode.h"

/// The level loop: from the lobby into a level, and out again through the windows and the ads.
class GameManager : public Singleton<GameManager> {
public:
    /// Both carry the number of the level just played, counted from 1.
    Event<int> OnLevelWon;
    Event<int> OnLevelLost;
    Event<> OnChestOpen;

    /// Plays the current level, unless the player has no life or declines the start window.
    Task<> LevelStart(bool showStartScreen, bool fromLobby);
    /// Offers more lives when none is left; spends nothing.
    Task<bool> EnsureHaveLivesToPlay();
    /// Offers a revive, or else loses the level.
    Task<> PlayerDie();
    Task<> LevelLost();
    Task<> LevelWon();
    Task<> ExitGameToLobby(bool animateToNextLevel, bool autoPlayNextLevel);

    /// Takes the payment for one chest; true when it may open.
    Task<bool> GetApprovalToOpenChest(MetaButtonMode mode);
    void ChestOpen() { OnChestOpen.Raise(); }

    /// Whether a level is in play: from the end of its start, over replays, until the way back to the lobby
    /// begins. The lobby and the clouds between have none; without windows, the game is always in a level.
    bool InLevel() const;
    /// Owns what waits on the windows of the level in play: the loop's own steps and the pause menu's.
    const Object& Round() const { return round_; }
    /// Ends the round: what waits on the level's windows stops where it is, and those windows close. Nothing
    /// they still offered is charged or granted. A game that the menu paused stays paused.
    void EndRound();
    /// Ends the round and runs `load`, which puts another level in play, under the HUD.
    void ReplaceLevel(const std::function<void()>& load);

    void Start() override;

private:
    Task<> StartOfPlay();
    /// The gate of `LevelStart`, where the player may still decline.
    Task<bool> MayStart(bool showStartScreen);

    Lifetime round_;
    bool inLevel_ = false;
};
