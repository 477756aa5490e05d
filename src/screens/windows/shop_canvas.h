#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_template.h"
#include "screens/windows/shop_item.h"
#include "ui/windows/v_window.h"

class Label;
class MetaButton;
class NotificationAlert;
class ShopItemMB;
class VerticalLayoutGroup;

/// The shop: a shield and coins for a video each, and the store's coin packs, double coins and no ads.
class ShopCanvas final : public VWindow {
public:
    /// Its product is the one on offer when the shop first opens.
    ShopItem NoAdsShopItem;
    ShopItem DoubleCoinShopItem;
    /// In display order.
    std::vector<ShopItem> CoinShopItems;
    Ref<ShopItemMB> NoAds;
    Ref<ShopItemMB> DoubleCoin;
    TemplateOf<ShopItemMB> CoinsItemPrefab;
    Ref<GameObject> CoinsRoot;
    Ref<MetaButton> FreeShieldBtn;
    Ref<MetaButton> FreeCoinsdBtn;
    /// These two must not refresh on enabling, which would offer again what is owned.
    Ref<MetaButton> RemoveAdsBtn;
    Ref<MetaButton> DoubleCoinBtn;
    /// The tutorial's targets.
    Ref<GameObject> CloseBtn;
    Ref<GameObject> FreeShieldButton;
    Ref<NotificationAlert> FreeCoinsAlert;
    Ref<Label> TextShieldsAmount;
    Ref<VerticalLayoutGroup> ContentSizeFitter;
    Ref<Label> FreeCointsAmountText;

    Task<> ClickFreeShield();
    Task<> ClickFreeCoins();
    Task<> ClickRemoveAds();
    Task<> ClickDoubleCoin();

    /// Marks the offers that are owned as done.
    void UpdateSpecialIAPButtons();
    /// Lights the badge of the free coins from the first opening after the tutorial on.
    void BindAlerts();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Task<> RunTutorial();
    void ApplyRestoredPurchases();

    bool alertsBound_ = false;
};
