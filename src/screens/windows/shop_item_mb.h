#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "screens/windows/shop_item.h"

class Image;
class Label;

/// Shows one item of the shop with the store's price, and sells it if it is a coin pack.
class ShopItemMB final : public Component {
public:
    /// The first two are optional.
    Ref<Label> TitleText;
    Ref<Label> DescriptionText;
    Ref<Label> PriceText;
    Ref<::Image> Image;
    ShopItem item;

    void SetData(const ShopItem& shown);
    /// Fails for anything but a coin pack.
    Task<> ClickBuy();
};
