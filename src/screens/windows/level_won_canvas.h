#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "ui/windows/v_window.h"

class Image;
class Label;
class MetaButton;
class RectTransform;
class Slider;

/// After a won level: counts the stars and the dots, and pays the level's reward the first time that every
/// dot was taken. Closes with true to go straight on to the next level. Durations and delays are seconds.
class LevelWonCanvas final : public VWindow {
public:
    Ref<Image> Star1;
    Ref<Image> Star2;
    Ref<Image> Star3;
    Ref<GameObject> CloseBtn;
    Ref<MetaButton> ChestBtn;
    /// The two kinds of reward, of which one is shown.
    Ref<GameObject> CoinsReward;
    Ref<GameObject> ShieldReward;
    /// Shown until the level's reward is claimed.
    Ref<GameObject> DotsSliderArea;
    /// The bar while it fills, and once it has paid.
    Ref<GameObject> BarsProgressMode;
    Ref<GameObject> BarsCoinsMode;
    Ref<Slider> BarsSlider;
    Ref<Label> CoinsEarnedText;
    Ref<Label> LevelText;
    Ref<Label> DotsTitleText;

    /// Slides in at the end, from that many canvas units to the right.
    Ref<RectTransform> MainButton;
    float MainButtonDistance = 1000;
    float MainButtonDuration = 0.3f;

    /// Dots per second.
    float BarsSliderSpeed = 40;
    float BarsMaxDuration = 1;
    /// Before the bar fills, and between a full bar and the reward.
    float BarsSliderDelay = 0.5f;
    float BarsSliderDelay2 = 0.2f;
    /// The pulse of the reward, each way.
    float CoinsScale = 1.2f;
    float CoinsDuration = 0.4f;

    float StarsDelay = 0.5f;
    float StarsInterval = 0.3f;
    /// The pulse of a star, each way.
    float StarScaleDuration = 0.4f;
    float StarScaleAmount = 1.2f;

    void ClickContinue() { Close(true); }
    Task<> ClickOpenChest();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClosed() override;

    void SetUpChestButton(bool inTutorial);
    Task<> Celebrate(bool inTutorial);
    void AppendStars();
    void AppendDotsBar();
    void JoinButtons();
    void DoStar(Image& star, int number);
    void GrantLevelReward();
    Task<> GuidePlayer();

    Sequence s_;
    /// Where the main button belongs, read at the first opening.
    std::optional<float> mainButtonX_;
};
