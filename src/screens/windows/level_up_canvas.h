#pragma once

#include "ui/windows/v_window.h"

class Label;

/// The player level has risen. Each opening grants a chest; it always closes with false.
class LevelUpCanvas final : public VWindow {
public:
    Ref<Label> LevelText;

    Task<> ClickOpenChest();

    void OnEnable() override;
};
