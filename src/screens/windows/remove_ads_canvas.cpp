/*
 * Sells the removal of ads, and closes itself only after a purchase without an error.
 */
#include "screens/windows/remove_ads_canvas.h"

#include "monetisation/iap_system.h"
#include "screens/ui_utils.h"
#include "screens/windows/meta_button.h"
#include "screens/windows/shop_item_mb.h"

Task<> RemoveAdsCanvas::ClickBuy() {
    const auto error = co_await IAPSystem::instance().BuyNoAdsFullExperience("no-ads popup");
    if (error) co_return;
    UIUtils::PlayGetItemSound();
    Close(false);
}

void RemoveAdsCanvas::Start() {
    // Must come before SetData, which looks up the price by this product name.
    NoAdsShopItem.IAP_ProductName = IAPSystem::NoAdsProductIDAfterABTestCollapse();
    RemoveAdsBtn->Refresh();
    NoAds->SetData(NoAdsShopItem);
}
