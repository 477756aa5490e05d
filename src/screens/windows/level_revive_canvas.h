#pragma once

#include "engine/tween/tween.h"
#include "ui/windows/v_window.h"

class Button;
class Image;
class Label;

/// After a death: the offer to go on, against a countdown. Closes with true to revive.
class LevelReviveCanvas final : public VWindow {
public:
    /// Its fill shows the time left.
    Ref<Image> TimerImage;
    /// Seconds.
    float TimerDuration = 5;
    Ref<Image> HeartImage;
    Ref<GameObject> CoinsBtn;
    Ref<GameObject> AdBtn;
    /// The only button during the tutorial, which has no countdown.
    Ref<GameObject> TutorialBtn;
    Ref<GameObject> CloseBtn;
    Ref<Button> BackgroundBtn;
    Ref<Label> RevivesLeftText;
    Ref<Label> ReviveCostText;

    // Each stops the countdown for good, also when the video or the payment comes to nothing.
    Task<> ClickWatchAd();
    Task<> ClickSpendCoins();
    Task<> ClickFreeContinue() { return Revive(true); }
    Task<> DontRevive() { return Revive(false); }

    void OnEnable() override;

private:
    void StartCountdown();
    void TimeOut();
    Task<> Revive(bool revive);
    void ShowRevivesLeft(int count);

    Sequence countdownSeq_;
};
