#pragma once

#include "ui/windows/v_window.h"

class Label;

/// The pause menu. Closes with true when the player wants to leave the level.
class GameMenuCanvas final : public VWindow {
public:
    Ref<Label> TitleText;

    void ClickPlay() { Close(false); }
    void ClickExit() { Close(true); }

    void OnEnable() override;
};
