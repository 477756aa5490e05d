/*
 * Fills a shop row from its item and sells coin packs: SetData keeps the item, and ClickBuy later
 * uses its product name and amount.
 */
#include "screens/windows/shop_item_mb.h"

#include <stdexcept>

#include "engine/canvas/label.h"
#include "foundation/edition/v.h"
#include "monetisation/iap_system.h"
#include "screens/ui_utils.h"

void ShopItemMB::SetData(const ShopItem& shown) {
    item = shown;
    if (TitleText) TitleText->text = item.Title;
    if (DescriptionText) DescriptionText->text = item.Description;
    PriceText->text = IAPSystem::instance().GetProductPriceString(item.IAP_ProductName);
}

Task<> ShopItemMB::ClickBuy() {
    // Checked before the store is called, so no payment is asked for an item that this method
    // cannot grant.
    if (item.Type != ShopItemType::Coins) throw std::logic_error("Unexpected shop item type: Other");
    const auto error = co_await IAPSystem::instance().BuyFullExperience("shop", item.IAP_ProductName);
    if (error) co_return;
    UIUtils::PlayGetItemSound();
    V::State().Coins.Add(item.Amount);
}
