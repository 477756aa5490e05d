/*
 * Builds three dialogs that share a layer: removing ads, rating the game and free coins. Each is
 * made in the same order, a dialog, its window component, the contents, then buttons bound to that
 * component, because the bindings need it to exist. AddOffers hangs them all under the UI's root
 * and files their canvases with the UISystem.
 */
#include "content/windows/offers.h"

#include <cmath>

#include "content/kit/flourishes.h"
#include "content/kit/meta_button.h"
#include "content/kit/widgets.h"
#include "content/kit/windows.h"
#include "screens/ui_system.h"
#include "screens/windows/free_coins_canvas.h"
#include "screens/windows/rate_us_canvas.h"
#include "screens/windows/remove_ads_canvas.h"
#include "screens/windows/shop_item_mb.h"

namespace {

Canvas& AddRemoveAds(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "RemoveAdsCanvas", Kit::Layer::Offers, "", {600, 800});
    auto& window = canvas.Add<RemoveAdsCanvas>();
    // The wording is kept as a shop item, apart from the labels, which are created without it and
    // gathered in a ShopItemMB below.
    window.NoAdsShopItem = {
        .Title = "No ads",
        .Description = "Play without banners and ad breaks, for ever. Bonus videos stay yours to choose."};

    auto& display = panel.Add<ShopItemMB>();
    // The dialog's own heading doubles as the item's title, so no second title label is made.
    display.TitleText = title;
    display.Image = Kit::AddShowpiece(panel, {0, 140}, 210, Kit::Icon("no_ads"));
    display.DescriptionText =
        AddLabel(panel, "Text", {.position = {0, -85}, .size = {500, 130}}, "", Kit::Body());
    display.PriceText = AddLabel(panel, "Price", {.position = {0, -192}, .size = {400, 66}}, "",
                                 Kit::Heading(52, Kit::kGold));
    window.NoAds = display;

    // Kept in a variable because two parts of it are needed: the click is bound to the window, and
    // the window also holds on to the button's meta part.
    const auto buy = Kit::AddMetaButton(panel, "RemoveAdsBtn", {.position = {0, -292}, .size = {380, 108}},
                                        {.text = "Remove ads", .allowFree = true});
    buy.OnClick(window, &RemoveAdsCanvas::ClickBuy);
    window.RemoveAdsBtn = buy.meta;
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

/// Five stars in an arch, the middle one the largest.
void AddFiveStars(GameObject& panel, Vec2 centre) {
    // From the outside in, so that the middle star is drawn last, over its neighbours. They do
    // overlap: the middle one is 140 wide and the next 118, yet their centres are only about 102
    // apart.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        // The square of the place bends the row into an arch. The leftmost star, at -2, lands 204
        // to the left and 44 down, with size 140 - 44 = 96 and rotation 24; the rightmost mirrors
        // it with -24.
        const Vec2 position = centre + Vec2{place * 102, -place * place * 11};
        Kit::AddIcon(panel, "Star", position, 140 - std::abs(place) * 22, Kit::Icon("star_on"))
            .GetObject()
            .localRotation = place * -12;
    }
    Kit::AddSparkles(panel, centre, 220);
}

Canvas& AddRateUs(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "RateUsCanvas", Kit::Layer::Offers, "Rate us", {600, 610});
    auto& window = canvas.Add<RateUsCanvas>();
    AddFiveStars(panel, {0, 125});
    AddLabel(panel, "Text", {.position = {0, -50}, .size = {500, 130}},
             "Having fun? A rating helps other players to find the game.", Kit::Body());
    Kit::AddButton(panel, "RateBtn", {.position = {0, -195}, .size = {340, 108}},
                   {.text = "Rate", .icon = Kit::Icon("star_on")})
        .OnClick(window, &RateUsCanvas::ClickRate);
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

Canvas& AddFreeCoins(GameObject& root) {
    const auto [canvas, panel, title] =
        Kit::AddDialog(root, "FreeCoinsCanvas", Kit::Layer::Offers, "Free coins", {600, 640});
    auto& window = canvas.Add<FreeCoinsCanvas>();
    // Nothing made from here on is stored in the window, as the text and picture of this dialog
    // stay fixed; it does not name the number of coins.
    Kit::AddShowpiece(panel, {0, 55}, 210, Kit::Icon("coin_bag"));
    Kit::AddButton(panel, "AdBtn", {.position = {0, -210}, .size = {340, 108}},
                   {.text = "Watch", .icon = Kit::Icon("video"), .tone = Kit::Tone::Yellow})
        .OnClick(window, &FreeCoinsCanvas::ClickWatchAd);
    Kit::AddCloseButton(panel, window);
    return canvas.Get<Canvas>();
}

}  // namespace

void AddOffers(UISystem& ui) {
    GameObject& root = ui.GetObject();
    ui.RemoveAdsCanvas = AddRemoveAds(root);
    ui.RateUsCanvas = AddRateUs(root);
    ui.FreeCoinsCanvas = AddFreeCoins(root);
}
