#pragma once

#include "ui/windows/v_window.h"

class Label;
class MetaButton;

/// After a lost level. Each opening takes a life; it closes with true to replay.
class LevelLostCanvas final : public VWindow {
public:
    Ref<MetaButton> ChestBtn;
    Ref<Label> LevelText;
    Ref<Label> LivesText;
    /// The pulse at whose peak the count drops: its scale, its seconds each way and the seconds before it.
    float LivesScale = 1.2f;
    float LivesDuration = 0.6f;
    float LivesDelay = 0.5f;

    /// Offers more lives when none is left, and stays open if the player gets none.
    Task<> ClickReplay();
    Task<> ClickOpenChest();

    void OnEnable() override;

private:
    void TakeLife();
    void ShowLives();
};
