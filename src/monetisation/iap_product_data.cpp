#include "monetisation/iap_product_data.h"

#include "foundation/storage/json_optional.h"
#include "platform/number_text.h"

void to_json(Json& json, const IAPProductData& product) {
    json = {{"storeName", product.storeName},
            {"id", product.id},
            {"time", NumberText::Widen(product.time)},
            {"timeRealtime", NumberText::Widen(product.timeRealtime)},
            {"timeUtils", NumberText::Widen(product.timeUtils)},
            {"description", product.description},
            {"name", product.name},
            {"price", product.price},
            {"type", product.type},
            {"error", OrNull(product.error)},
            {"localizedDescription", product.localizedDescription},
            {"localizedPrice", NumberText::Widen(product.localizedPrice)},
            {"localizedTitle", product.localizedTitle},
            {"isoCurrencyCode", product.isoCurrencyCode},
            {"localizedPriceString", product.localizedPriceString}};
}
