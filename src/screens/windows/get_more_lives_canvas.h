#pragma once

#include "ui/windows/v_window.h"

class Label;

/// Refills the lives for coins, or adds one for a rewarded video, and then closes with true.
class GetMoreLivesCanvas final : public VWindow {
public:
    Ref<Label> LivesText;
    /// The wait for the next life and the price of a refill; both are optional.
    Ref<Label> RefillText;
    Ref<Label> RefillCostText;

    Task<> ClickBuyWithCoins();
    Task<> ClickWatchAd();
    /// Keeps `RefillText` up to date for this showing.
    Task<> UpdateTimer();

    void Awake() override;
    void OnEnable() override;
};
