#pragma once

#include "screens/windows/spin_item.h"
#include "ui/screens/base_ui_system.h"

class CloudsTransitionCanvas;
class LevelMapCanvas;

/// The game's screen manager: the one way in which the level loop and the screens open each other. A show
/// answers the window's close result, after the close animation unless `waitForAnimation` is false.
class UISystem final : public BaseUISystem {
public:
    Ref<Canvas> GameHudCanvas;
    Ref<Canvas> LobbyCanvas;
    Ref<Canvas> LevelWonCanvas;
    Ref<Canvas> LevelLostCanvas;
    Ref<Canvas> LevelStartCanvas;
    Ref<Canvas> LevelReviveCanvas;
    Ref<Canvas> OpenChestCanvas;
    Ref<Canvas> SpinWheelCanvas;
    Ref<Canvas> ClaimRewardCanvas;
    Ref<Canvas> GetMoreLivesCanvas;
    /// Shown in its place while the lives are full.
    Ref<Canvas> GetMoreLivesMaxCanvas;
    Ref<Canvas> GameMenuCanvas;
    Ref<Canvas> ConfirmExitCanvas;
    Ref<Canvas> LevelUpCanvas;
    Ref<Canvas> FreeCoinsCanvas;
    Ref<Canvas> MissionCanvas;
    Ref<Canvas> CoinsOverlayCanvas;
    Ref<Canvas> ShopCanvas;
    Ref<Canvas> VisualLevelMapCanvas;
    Ref<CloudsTransitionCanvas> CloudsTransition;
    Ref<Canvas> RemoveAdsCanvas;
    Ref<Canvas> RateUsCanvas;

    /// Throws when the scene has no screen manager, or one of another kind.
    static UISystem& Instance();
    /// Null in those cases.
    static UISystem* TryInstance();

    /// False while the lobby is still opening or already closing.
    bool IsLobbyOpen() const;
    void ShowLobby(bool animateToNextLevel = false, bool autoPlayNextLevel = false, bool initialOpen = false);
    Task<> HideLobby();
    Task<bool> ShowVisualLevelMap();
    Task<> HideVisualLevelMap();
    /// Null while the map is hidden.
    LevelMapCanvas* ShownLevelMap() const;

    /// Finishes when the clouds cover the screen; `up` is the way into a level.
    Task<> StartCloudsTransition(bool up);
    /// Finishes when they have left it.
    Task<> StopCloudsTransition();

    /// Does nothing while `ui_enabled` is off.
    void ShowGameHud();
    Task<> HideGameHud();
    Task<bool> ShowGameMenu();
    Task<bool> ShowConfirmExit(bool waitForAnimation);

    /// Closes, without an answer for anyone, the windows that stand over a level for its own sake: start,
    /// revive, lost and won, the pause menu and the exit confirmation. A chest's wheel and prize stay: they
    /// were paid for.
    void CloseLevelWindows();

    Task<bool> ShowLevelStart(bool waitForAnimation);
    Task<bool> ShowLevelLost(bool waitForAnimation);
    Task<bool> ShowLevelWon(bool waitForAnimation);
    Task<bool> ShowRevive();
    Task<bool> ShowLevelUp();

    Task<bool> ShowOpenChest();
    Task<bool> ShowWheelSpin();
    Task<bool> ShowClainReward(SpinItem rewardItem);
    Task<bool> OpenGetMoreLives();
    Task<bool> ShowFreeCoins();
    Task<bool> ShowMissions();
    Task<bool> ShowShop();
    Task<bool> ShowRemoveAds();
    Task<bool> ShowRateUs();

    Task<bool> ShowCoinsOverlay();
    Task<> HideCoinsOverlay();

    void Start() override;

private:
    Task<bool> ShowWithCoinsOverlay(Ref<Canvas> canvas);
    /// Each window that may lead to the wheel asks for it.
    void RasterizeWheelAhead();
};
