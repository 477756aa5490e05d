#pragma once

#include <array>
#include <vector>

#include "platform/sdk/store_sdk.h"

/// What the game sells. The no-ads product on offer is `IAPSystem::NoAdsProductIDAfterABTestCollapse()`.
namespace StoreCatalogue {

struct CoinPack {
    const char* productName;
    const char* title;
    int coins;
    /// In dollars.
    const char* price;
};

inline constexpr char kDoubleCoins[] = "DoubleCoins";

/// From the smallest up.
inline constexpr std::array<CoinPack, 3> kCoinPacks = {{
    {"Coins_small", "Handful", 1000, "0.99"},
    {"Coins_medium", "Pouch", 3500, "2.99"},
    {"Coins_large", "Hoard", 10000, "6.99"},
}};

std::vector<StoreProduct> Products();

}  // namespace StoreCatalogue
