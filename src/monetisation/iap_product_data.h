#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

/// What analytics are told about one store product and the purchase it is part of.
struct IAPProductData {
    /// Where in the game the purchase began, such as "shop".
    std::string storeName = {};
    std::string id = {};
    /// Seconds since the purchase began: on the unscaled clock, the engine's real clock and the time base.
    float time = 0;
    float timeRealtime = 0;
    float timeUtils = 0;
    std::string description = {};
    std::string name = {};
    /// The catalogue's price in dollars, as decimal text.
    std::string price = {};
    /// The name of the product type, such as "NonConsumable".
    std::string type = {};
    std::optional<std::string> error = {};
    std::string localizedDescription = {};
    float localizedPrice = 0;
    std::string localizedTitle = {};
    std::string isoCurrencyCode = {};
    std::string localizedPriceString = {};
};

void to_json(Json& json, const IAPProductData& product);
