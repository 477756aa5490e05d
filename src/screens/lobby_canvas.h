#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/game_object.h"
#include "ui/windows/v_window.h"

class Button;
class Canvas;
class Image;
class Label;
class NotificationAlert;
class Slider;

/// The screen between levels, over the level map. Durations are seconds of game time.
class LobbyCanvas final : public VWindow {
public:
    /// Shown only outside the tutorial.
    std::vector<Ref<GameObject>> TutorialHiddenObjects;
    Ref<Label> CoinsText;
    Ref<Label> LivesText;
    Ref<Label> NextLifeTimerText;
    /// The player level, and the way to the next.
    Ref<Label> LevelText;
    Ref<Slider> ProgressSlider;
    Ref<NotificationAlert> FreeChestsAlert;
    Ref<NotificationAlert> CompletedMissionsAlert;
    Ref<NotificationAlert> FreeShieldAlert;
    Ref<NotificationAlert> ShopAlert;
    /// The tint of a stage arrow that leads nowhere.
    Color GrayedOutColor;
    Ref<Image> NextLevelImage;
    Ref<Image> PrevLevelImage;
    Ref<Button> NextLevelButton;
    Ref<Button> PrevLevelButton;
    Ref<GameObject> MissionsBtn;
    Ref<GameObject> ShopBtn;
    /// Without the map, it flies out and back in by `FlyDistance` canvas units when the next stage opens.
    Ref<GameObject> LevelGroupFly;
    Ref<GameObject> PlayBtn;
    float FlyDistance = 1000;
    float FlyDuraiton = 0.3f;
    /// The current stage's title and stars.
    Ref<Label> LevelNumText;
    Ref<Image> LevelStar1;
    Ref<Image> LevelStar2;
    Ref<Image> LevelStar3;
    float LevelUpScale = 1.2f;
    float LevelUpDuration = 0.3f;
    float CountDotsDuration = 0.3f;

    /// Starts the entry sequence, unless this showing has been through it.
    void SetData(bool animateToNextLevel, bool autoPlayNextLevel, bool initialOpen);

    void UpdateCurrentLevelInfo();
    void UpdateShopAlert();
    void UpdateTutorualHiddenElements();
    void CompleteTutorial();

    /// Fills the bar by that many dots, adds them as score and shows a level-up that they bring.
    Task<> CountDots(int dotsCollected);
    /// Counts the dots of the level played last.
    Task<> HandleLevelUpProgress();
    Task<> HandleLevelUpMessages();

    void ClickPlay();
    void ClickLives();
    Task<> ClickOpenChest();
    Task<> ClickFreeShield();
    Task<> ClickCoins();
    Task<> ClickShop();
    Task<> ClickMissions();
    void ClickNextLevel();
    void ClickPrevLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Task<> UpdateTimer();

    Task<> LobbyEnter(bool animateToNextLevel, bool autoPlayNextLevel, bool initialOpen);
    /// Has the player press `button` and waits until the window that it opens has closed again.
    Task<> TutorialVisit(Ref<GameObject> button, Ref<Canvas> window);
    Task<> MoveToNextLevel();
    Task<> FlyToNextLevel();
    Task<> PlayTutorial();

    bool lobbyOpen_ = false;
    int shownNumLevels_ = 0;
};
