/*
 * Runs the shop's gifts and its one-time purchases; coin packs are sold by the rows that Awake
 * creates. The free shield and coins go through EarnGift, and their buttons are refreshed whether
 * or not the gift was earned. Double coins and no ads end at UpdateSpecialIAPButtons, which greys
 * out what is owned, whether bought here or restored. OnEnable sets the gift offers for each
 * opening, with a free shield during the tutorial.
 */
#include "screens/windows/shop_canvas.h"

#include <utility>

#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "foundation/async/async_utils.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/themes/theme_utils.h"
#include "monetisation/iap_system.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/notification_alert.h"
#include "screens/readouts.h"
#include "screens/ui_system.h"
#include "screens/ui_utils.h"
#include "screens/windows/meta_button.h"
#include "screens/windows/shop_item_mb.h"
#include "services/lifecycle/game_central.h"

namespace {

constexpr float kTutorialDelaySec = 0.2f;

/// Whether the player has earned a gift, by a video if that is its price.
Task<bool> EarnGift(MetaButtonMode mode, std::string source) {
    if (mode == MetaButtonMode::Ad) {
        co_return co_await GameCentral::instance().Game_Rewarded(std::move(source));
    }
    // A free gift is earned at once; the coin mode would answer false.
    co_return mode == MetaButtonMode::TextOnly;
}

void OfferGift(MetaButton& button, bool free) {
    button.AllowFree = free;
    button.AllowAd = true;
    button.AllowCoins = false;
    button.Refresh();
}

}  // namespace

Task<> ShopCanvas::ClickFreeShield() {
    if (co_await EarnGift(FreeShieldBtn->ClickedMode, "free_shield")) {
        UIUtils::PlayGetItemSound();
        GamePowerupsSystem::Instance().AddPowerup(PowerupType::Shield);
    }
    FreeShieldBtn->Refresh();
}

Task<> ShopCanvas::ClickFreeCoins() {
    if (co_await EarnGift(FreeCoinsdBtn->ClickedMode, "free_coins")) {
        UIUtils::PlayGetItemSound();
        V::State().Coins.Add(ThemeUtils::FreeCoinsAmount());
    }
    FreeCoinsdBtn->Refresh();
}

Task<> ShopCanvas::ClickRemoveAds() {
    const auto error = co_await IAPSystem::instance().BuyNoAdsFullExperience("shop");
    if (!error) UIUtils::PlayGetItemSound();
    UpdateSpecialIAPButtons();
}

Task<> ShopCanvas::ClickDoubleCoin() {
    const auto error =
        co_await IAPSystem::instance().BuyFullExperience("shop", DoubleCoinShopItem.IAP_ProductName);
    if (!error) {
        UIUtils::PlayGetItemSound();
        Game::Instance().ActivateDoubleCoin();
    }
    // Comes after the activation, since DoubleCoinActive is what greys the button out.
    UpdateSpecialIAPButtons();
}

void ShopCanvas::UpdateSpecialIAPButtons() {
    // These lines only ever grey out: an offer that is not owned keeps the look of its last
    // Refresh.
    if (IAPSystem::instance().NoAdsMarkedAsPurchased()) RemoveAdsBtn->SetUsed("done");
    if (Game::Instance().DoubleCoinActive.Value()) DoubleCoinBtn->SetUsed("done");
}

void ShopCanvas::BindAlerts() {
    // The tutorial check comes first and leaves alertsBound_ false, so a later opening can still
    // bind. Once bound, the exchange returns true and prevents a second binding.
    if (Game::Instance().TutorialActive.Value() || std::exchange(alertsBound_, true)) return;
    BindNumber(*FreeCoinsAlert, GameRegenSystem::Instance().FreeCoinsdReminder().Value);
}

void ShopCanvas::Awake() {
    VWindow::Awake();
    BaseUISystem::PopulateWithPrefabs(
        *CoinsRoot, CoinsItemPrefab, CoinShopItems,
        [](GameObject& row, const ShopItem& item) { row.Get<ShopItemMB>().SetData(item); });
    BindNumber(*TextShieldsAmount, GamePowerupsSystem::Instance().Shield().Amount);
    BindAlerts();
    FreeCointsAmountText->text = std::to_string(ThemeUtils::FreeCoinsAmount());
}

void ShopCanvas::OnEnable() {
    VWindow::OnEnable();
    // Awake runs once, perhaps during the tutorial, so each opening tries again.
    BindAlerts();
    const bool inTutorial = Game::Instance().TutorialActive.Value();
    OfferGift(*FreeCoinsdBtn, false);
    // Free in the tutorial, so that the guided press needs no video.
    OfferGift(*FreeShieldBtn, inTutorial);
    if (inTutorial) RunTutorial().Forget();
    UpdateSpecialIAPButtons();
    ContentSizeFitter->Rebuild();
}

void ShopCanvas::Start() {
    NoAdsShopItem.IAP_ProductName = IAPSystem::NoAdsProductIDAfterABTestCollapse();
    RemoveAdsBtn->Refresh();
    NoAds->SetData(NoAdsShopItem);
    DoubleCoinBtn->Refresh();
    DoubleCoin->SetData(DoubleCoinShopItem);
    // Has to follow the two refreshes: SetUsed drops those still waiting for the video check,
    // which would otherwise offer an owned item again.
    ApplyRestoredPurchases();
    // Catches restores that arrive later; the call above handles those already made.
    IAPSystem::instance().PurchaseRestored.Subscribe(*this, [this] { ApplyRestoredPurchases(); });
}

Task<> ShopCanvas::RunTutorial() {
    co_await EndWith(Showing());
    co_await WaitForOpened();
    co_await AsyncUtils::WaitForSeconds(kTutorialDelaySec);
    // IsLeaving is checked before each pointer, as the window can start to close during the wait
    // before it.
    if (!IsLeaving()) co_await UISystem::Instance().TutorialAction(GetObject(), FreeShieldButton);
    if (!IsLeaving()) co_await UISystem::Instance().TutorialAction(GetObject(), CloseBtn);
}

void ShopCanvas::ApplyRestoredPurchases() {
    // A restore only marks a product as bought.
    if (IAPSystem::instance().GetIsMarkedAsPurchased(DoubleCoinShopItem.IAP_ProductName)) {
        Game::Instance().ActivateDoubleCoin();
    }
    UpdateSpecialIAPButtons();
}
