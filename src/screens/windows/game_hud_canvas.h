#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "screens/meta/powerup_type.h"
#include "ui/windows/v_window.h"

class Image;
class Label;
class Slider;

/// What lies over a level in play: coins, stars, powerups and the way to the pause menu.
class GameHudCanvas final : public VWindow {
public:
    std::vector<Ref<GameObject>> HiddenInTutorial;
    Ref<Label> CoinsCount;
    Ref<Image> Stars1;
    Ref<Image> Stars2;
    Ref<Image> Stars3;
    /// What the tutorial's hand points at.
    Ref<GameObject> ShieldBtn;
    /// Has a child with a `GamehudPowerupItem` for each registered powerup, in their order.
    Ref<GameObject> Powerups;
    /// Takes the place of the buttons while an effect runs.
    Ref<GameObject> PowerupTimerArea;
    Ref<Image> PowerupIcon;
    Ref<Slider> PowerupSlider;

    /// Pauses, and leaves the level if the player confirms it. Once play has begun, that loses the level.
    Task<> ClickMenu();
    /// For a shield button outside the row of powerups.
    void ClickShield();
    /// Shows the level's own count, whatever it is told.
    void UpdateStars(int count);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> TeachShield();
    void StartActivePowerup(PowerupType type);
    void StopActivePowerup();

    Tween powerupSeq_;
    bool inMenu_ = false;
};
