#pragma once

#include "ui/windows/v_window.h"

class Image;
class Label;

/// Before a level: shows its best stars and sells shields. Closes with true to play.
class LevelStartCanvas final : public VWindow {
public:
    Ref<Label> LevelText;
    Ref<Label> ShieldsCountText;
    Ref<Label> ShieldCostText;
    Ref<Image> Star1;
    Ref<Image> Star2;
    Ref<Image> Star3;

    void ClickPlay() { Close(true); }
    Task<> ClickBuyShield();

    void Awake() override;
    void OnEnable() override;
};
