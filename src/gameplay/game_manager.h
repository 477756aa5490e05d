#pragma once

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

    void Start() override;

private:
    Task<> StartOfPlay();
};
