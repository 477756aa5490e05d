#pragma once

#include "screens/windows/shop_item.h"
#include "ui/windows/v_window.h"

class MetaButton;
class ShopItemMB;

/// Offers the removal of ads by itself, and stays open when the purchase is not made.
class RemoveAdsCanvas final : public VWindow {
public:
    /// Its product is the one on offer when the window first opens.
    ShopItem NoAdsShopItem;
    Ref<ShopItemMB> NoAds;
    Ref<MetaButton> RemoveAdsBtn;

    Task<> ClickBuy();

    void Start() override;
};
