#pragma once

#include <string>

enum class ShopItemType { Other, Coins };

/// Something that the shop sells through the store.
struct ShopItem {
    std::string Title;
    std::string Description = {};
    /// The coins in a pack, granted as they stand, whatever the economy's factor.
    int Amount = 0;
    ShopItemType Type = ShopItemType::Other;
    std::string IAP_ProductName = {};
};
