#pragma once

#include "engine/scene/game_object.h"
#include "screens/windows/spin_item.h"
#include "ui/windows/v_window.h"

class Image;
class Label;

/// Shows the wheel's prize and grants it, twice over for a rewarded video. It closes with false.
class ClaimRewardCanvas final : public VWindow {
public:
    Ref<::Image> Image;
    Ref<Label> AmountText;
    Ref<GameObject> ClaimBtn;
    Ref<GameObject> DoubleBtn;
    SpinItem reward;

    /// A mystery turns into a random heap of coins here.
    void SetData(SpinItem prize);
    Task<> ClickClaim();
    /// A video that is refused still grants the single prize.
    Task<> ClickDoubleReward();
    Task<> DoClose();

    void OnEnable() override;

private:
    Task<> RunTutorial();
};
