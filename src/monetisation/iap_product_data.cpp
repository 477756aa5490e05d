/*
 * Writes a product record as the JSON object that analytics receive, under keys equal to the field
 * names; the keys are listed by hand, so a field added to the struct stays out of the record until
 * it is added here as well.
 */
#include "monetisation/iap_product_data.h"

#include "foundation/storage/json_optional.h"
#include "services/analytics/bag_value.h"

void to_json(Json& json, const IAPProductData& product) {
    json = {{"storeName", product.storeName},
            {"id", product.id},
            {"time", BagValue(product.time)},
            {"timeRealtime", BagValue(product.timeRealtime)},
            {"timeUtils", BagValue(product.timeUtils)},
            {"description", product.description},
            {"name", product.name},
            {"price", product.price},
            {"type", product.type},
            {"error", OrNull(product.error)},
            {"localizedDescription", product.localizedDescription},
            {"localizedPrice", BagValue(product.localizedPrice)},
            {"localizedTitle", product.localizedTitle},
            {"isoCurrencyCode", product.isoCurrencyCode},
            {"localizedPriceString", product.localizedPriceString}};
}
