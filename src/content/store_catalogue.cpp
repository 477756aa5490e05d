/*
 * Lists the store's products afresh on each call: the no-ads tiers, the coin doubler, then the
 * coin packs from the smallest up.
 */
#include "content/store_catalogue.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/bootstrap/app_info.h"
#include "foundation/helpers/string_extensions.h"
#include "monetisation/iap_system.h"

namespace StoreCatalogue {

std::vector<StoreProduct> Products() {
    using enum StoreProductType;
    std::vector<StoreProduct> products;
    // Derives the store id from the app's system name, a dot and the lower-cased product name, so
    // "Coins_small" gives an id ending in ".coins_small". Renaming a product therefore changes its
    // id too.
    const auto add = [&products](const char* name, StoreProductType type, const char* price,
                                 std::string title, std::string description) {
        const std::string id = AppInfo::system_name + "." + StringExtensions::ToLower(name);
        products.push_back({name, id, type, price, std::move(title), std::move(description)});
    };

    // Prices pair with the purchase system's no-ads products by position, so both lists must keep
    // the same order.
    constexpr std::array kNoAdsPrices = {"1.99", "2.99", "4.99"};
    for (std::size_t tier = 0; tier < kNoAdsPrices.size(); ++tier) {
        add(IAPSystem::NoAdsIAPProducts.at(tier), NonConsumable, kNoAdsPrices[tier], "No Ads",
            "No more banners, and no ads between levels.");
    }
    add(kDoubleCoins, NonConsumable, "2.99", "Double Coins", "Every coin you pick up counts twice.");
    for (const CoinPack& pack : kCoinPacks) {
        // The smallest pack reads "Handful of Coins" and "1000 coins to spend as you like."
        add(pack.productName, Consumable, pack.price, fmt::format("{} of Coins", pack.title),
            fmt::format("{} coins to spend as you like.", pack.coins));
    }
    return products;
}

}  // namespace StoreCatalogue
