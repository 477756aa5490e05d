#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "screens/windows/spin_item.h"
#include "ui/windows/v_window.h"

/// The reward wheel. It spins once at each opening, hands its prize to the claim window, and gives its own
/// result, true, when that has closed. Every slice is equally likely; the tutorial stops on slice 1.
class SpinWheelCanvas final : public VWindow {
public:
    /// One for each slice. Coin amounts take the economy's factor on waking.
    std::vector<SpinItem> Items;
    /// The side of a coin slice's icon and of any other's, in canvas units.
    int NormalSize = 128;
    int LargeSize = 180;
    /// The punch on the winning icon.
    float PunchScale = 0.2f;
    float PunchDuration = 1;
    int PunchVibrato = 10;
    float PunchElasticity = 1;
    int NSLices = 8;
    /// The disc. Its children are the slices, anticlockwise from the pointer, each with an icon and a label.
    Ref<GameObject> RotateRoot;
    /// Seconds.
    float StartDelay = 0.5f;
    float SpinDuration = 5;
    float SpinNumRotations = 10;
    Ease SpinEase = Ease::OutQuad;
    /// Degrees to either side of the tutorial's stop.
    float TutorialRandRange = 2;
    bool spinning = false;

    Task<> Spin();
    Task<> SpinOver();
    /// The slice under the pointer.
    int GetCurrentRewardIndex() const;
    /// Punches that slice's icon.
    Task<> MarkCurrentSliceAsync();
    /// Switches that slice's icon between its normal and a larger size.
    void MarkCurrentSlice();

    void Awake() override;
    void OnEnable() override;

private:
    void PopulateItems();
    GameObject& CurrentIcon() const;
};
