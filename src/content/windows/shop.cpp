/*
 * Builds the shop dialog as one vertical list: free gifts, coin packs, two lasting upgrades and
 * the button that restores purchases. The ShopCanvas component is created first, because the
 * sections store their labels and buttons in its fields and send their clicks to its methods.
 * Gifts and upgrades are built here in full, while for the coin packs the shop gets a shelf, a
 * template and a list of items.
 */
#include "content/windows/shop.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "content/store_catalogue.h"
#include "engine/canvas/layout_group.h"
#include "monetisation/iap_system.h"
#include "screens/notification_alert.h"
#include "screens/ui_system.h"
#include "screens/windows/shop_canvas.h"
#include "screens/windows/shop_item_mb.h"

namespace {

constexpr float kListWidth = 584;
constexpr float kGap = 14;
// Two gifts and one gap fill the width of the list: (584 - 14) / 2 = 285 each.
constexpr Vec2 kGiftSize{(kListWidth - kGap) / 2, 250};
// Three packs and two gaps fill it as well, at about 185 each. A fourth pack of this width would
// need some 783 units and run over the shelf's edge.
constexpr Vec2 kPackSize{(kListWidth - 2 * kGap) / 3, 272};
constexpr Vec2 kUpgradeSize{kListWidth, 138};

// The layout group places the cards side by side in the order they are added, which is why the
// cards are given a size but no position.
GameObject& AddShelf(GameObject& list, std::string name, float height) {
    GameObject& shelf = AddBox(list, std::move(name), {.size = {kListWidth, height}});
    shelf.Add<HorizontalLayoutGroup>(LayoutOptions{.spacing = kGap});
    return shelf;
}

// What the caller still has to connect once the card is built. The label belongs to the card in
// the scene; this only refers to it.
struct Gift {
    Kit::MetaButtonParts button;
    Label& amount;
};

// The amount starts out empty, since it is for the shop to fill in; only the words above it are
// fixed. The name is used for the card and, with "Btn" added, for its button.
Gift AddGift(GameObject& shelf, const std::string& name, std::string title, Sprite icon,
             std::string amountIs) {
    GameObject& card = Kit::AddCard(shelf, name, {.size = kGiftSize}, Kit::kBlue);
    AddLabel(card, "Title", {.position = {0, 94}, .size = {250, 44}}, std::move(title), Kit::Heading(32));
    Kit::AddRays(card, {-62, 20}, 140, Colors::kWhite);
    Kit::AddIcon(card, "Icon", {-62, 20}, 98, std::move(icon));
    AddLabel(card, "AmountIs", {.position = {62, 46}, .size = {130, 32}}, std::move(amountIs), Kit::Body(25))
        .color = Kit::kInk;
    Label& amount = AddLabel(card, "Amount", {.position = {62, 5}, .size = {124, 56}}, "", Kit::Heading(46));
    return {
        Kit::AddMetaButton(card, name + "Btn", {.position = {0, -72}, .size = {240, 76}}, {.text = "FREE"}),
        amount};
}

void AddGifts(ShopCanvas& shop, GameObject& list) {
    GameObject& shelf = AddShelf(list, "Gifts", kGiftSize.y);

    const Gift shield = AddGift(shelf, "FreeShield", "Shield", Kit::Icon("shield"), "You have");
    shield.button.OnClick(shop, &ShopCanvas::ClickFreeShield);
    shop.FreeShieldBtn = shield.button.meta;
    shop.FreeShieldButton = shield.button.object;
    shop.TextShieldsAmount = shield.amount;

    const Gift coins = AddGift(shelf, "FreeCoins", "Coins", Kit::Icon("coin"), "You get");
    coins.button.OnClick(shop, &ShopCanvas::ClickFreeCoins);
    shop.FreeCoinsdBtn = coins.button.meta;
    shop.FreeCointsAmountText = coins.amount;
    shop.FreeCoinsAlert = Kit::AddBadge(coins.button.object);
}

/// The packs' pictures grow with their place on the shelf.
Sprite PackPicture(int place) {
    // Places 0, 1 and 2 get the pile, the bag and the chest. Later places are held at the last
    // index, so a longer catalogue repeats the chest instead of making at() throw.
    constexpr std::array kPictures{"coin_pile", "coin_bag", "chest_open"};
    return Kit::Icon(kPictures.at(std::min(static_cast<std::size_t>(place), kPictures.size() - 1)));
}

// The row must already stand on its shelf when this runs, because its sibling index picks the
// picture and numbers the button: the first row, at index 0, gets the pile and "CoinPack1Btn". The
// row itself takes the card's size, as it is the row that the shelf lays out.
void BuildCoinPack(GameObject& row) {
    SetBox(row, {.size = kPackSize});
    GameObject& card = Kit::AddCard(row, "Card", {.size = kPackSize}, Color::Hex(0xffb02e));
    const int place = row.SiblingIndex();
    auto& pack = row.Add<ShopItemMB>();
    pack.TitleText = AddLabel(card, "Title", {.position = {0, 107}, .size = {160, 40}}, "", Kit::Heading(28));
    Kit::AddRays(card, {0, 38}, 168, Colors::kWhite);
    pack.Image = Kit::AddIcon(card, "Icon", {0, 38}, 98, PackPicture(place));
    pack.DescriptionText =
        AddLabel(card, "Amount", {.position = {0, -23}, .size = {164, 48}}, "", Kit::Heading(38));
    // The price field is the button's own label, so a price written there takes the place of
    // "Buy". The upgrades have a separate price label above the button instead.
    pack.PriceText = Kit::AddButton(card, "CoinPack" + std::to_string(place + 1) + "Btn",
                                    {.position = {0, -85}, .size = {156, 72}}, {.text = "Buy"})
                         .OnClick(pack, &ShopItemMB::ClickBuy)
                         .label;
}

// Adds no rows itself. The items are appended in catalogue order, so calling this twice for one
// shop would list each pack twice. The description is the coin count as text, and the amount is
// the same count as a number.
void AddCoinPacks(ShopCanvas& shop, GameObject& list) {
    shop.CoinsRoot = AddShelf(list, "CoinPacks", kPackSize.y);
    shop.CoinsItemPrefab = TemplateOf<ShopItemMB>("CoinPack", BuildCoinPack);
    for (const StoreCatalogue::CoinPack& pack : StoreCatalogue::kCoinPacks) {
        shop.CoinShopItems.push_back({.Title = pack.title,
                                      .Description = std::to_string(pack.coins),
                                      .Amount = pack.coins,
                                      .Type = ShopItemType::Coins,
                                      .IAP_ProductName = pack.productName});
    }
}

struct Upgrade {
    Kit::MetaButtonParts button;
    ShopItemMB& display;
};

// Title, description and price start empty and are reached through the card's ShopItemMB, whereas
// the click is left to the caller, as each upgrade has its own handler.
Upgrade AddUpgrade(GameObject& list, const std::string& name, Sprite icon) {
    GameObject& card = Kit::AddCard(list, name, {.size = kUpgradeSize}, Color::Hex(0xb889ff));
    auto& display = card.Add<ShopItemMB>();
    display.Image = Kit::AddIcon(card, "Icon", {-224, 2}, 104, std::move(icon));
    display.TitleText =
        AddLabel(card, "Title", {.position = {-28, 37}, .size = {264, 44}}, "", Kit::Heading(33));
    display.TitleText->alignment = Anchor::kLeft;
    display.DescriptionText = AddLabel(card, "Description", {.position = {-28, -20}, .size = {264, 66}}, "",
                                       Kit::Body(25, Anchor::kLeft));
    display.DescriptionText->color = Kit::kInk;
    display.PriceText =
        AddLabel(card, "Price", {.position = {198, 40}, .size = {156, 40}}, "", Kit::Heading(30));
    const auto button = Kit::AddMetaButton(card, name + "Btn", {.position = {198, -17}, .size = {156, 72}},
                                           {.text = "Buy", .allowFree = true});
    button.meta.RefreshOnEnable = false;
    return {button, display};
}

void AddUpgrades(ShopCanvas& shop, GameObject& list) {
    const Upgrade noAds = AddUpgrade(list, "RemoveAds", Kit::Icon("no_ads"));
    shop.RemoveAdsBtn = noAds.button.meta;
    shop.NoAds = noAds.display;
    shop.NoAdsShopItem = {.Title = "No ads", .Description = "No banners and no ad breaks, for ever"};
    noAds.button.OnClick(shop, &ShopCanvas::ClickRemoveAds);

    const Upgrade doubleCoin = AddUpgrade(list, "DoubleCoin", Kit::Icon("coin_double"));
    shop.DoubleCoinBtn = doubleCoin.button.meta;
    shop.DoubleCoin = doubleCoin.display;
    shop.DoubleCoinShopItem = {.Title = "Double coins",
                               .Description = "Every coin in a maze counts twice",
                               .IAP_ProductName = StoreCatalogue::kDoubleCoins};
    doubleCoin.button.OnClick(shop, &ShopCanvas::ClickDoubleCoin);
}

void AddRestoreButton(GameObject& list) {
    Button& restore =
        Kit::AddButton(list, "RestoreBtn", {.size = {380, 70}},
                       {.text = "Restore purchases", .icon = Kit::Icon("replay"), .tone = Kit::Tone::Blue})
            .button;
    // The callback may hold the button by reference because the button lives in the scene, not in
    // this function.
    restore.onClick.Subscribe(restore,
                              [&restore] { IAPSystem::instance().RestorePurchasesFullExperience(restore); });
}

}  // namespace

void AddShop(UISystem& ui) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(ui.GetObject(), "ShopCanvas", Kit::Layer::Shop, "Shop", {668, 1066});
    // Between the coin balance and the banner.
    panel.localPosition.y = -28;
    auto& shop = canvas.Add<ShopCanvas>();
    ui.ShopCanvas = canvas.Get<Canvas>();
    Kit::AddCoinBalance(canvas);

    // The five entries need 250 + 272 + 2 * 138 + 70 = 868 units, and the four gaps 56, so 924 of
    // the 930 are taken. Anything added or made taller needs a higher list and panel.
    GameObject& list = AddBox(panel, "List", {.position = {0, -20}, .size = {kListWidth, 930}});
    shop.ContentSizeFitter = list.Add<VerticalLayoutGroup>(LayoutOptions{.spacing = kGap});
    // The order of these calls is the order of the sections from top to bottom.
    AddGifts(shop, list);
    AddCoinPacks(shop, list);
    AddUpgrades(shop, list);
    AddRestoreButton(list);
    shop.CloseBtn = Kit::AddCloseButton(panel, shop).object;
}
