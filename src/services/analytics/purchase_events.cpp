/*
 * Sends the events of shop offers, purchases and restores, each built from its arguments and
 * passed to Info or Error. No state is kept between calls, so the order of the events is the order
 * in which callers report them. A successful purchase is also forwarded to the external analytics
 * service, which needs its price as a number.
 */
#include <stdexcept>

#include "monetisation/iap_product_data.h"
#include "platform/number_text.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/external/external_analytics_service.h"

namespace VantrelAnalytics {
namespace {

// One shape for the four offer events, so they can be compared key by key. The product id travels
// under the plain key "id".
Json OfferBag(const std::string& source, const std::string& offerId, const std::string& productId) {
    return {{"source", source}, {"offerId", offerId}, {"id", productId}};
}

}  // namespace

void IAP_OfferShow(const std::string& source, const std::string& offerId, const std::string& productId) {
    Info("iap.offer.show", OfferBag(source, offerId, productId));
}

void IAP_OfferStartBuy(const std::string& source, const std::string& offerId, const std::string& productId) {
    Info("iap.offer.start_buy", OfferBag(source, offerId, productId));
}

void IAP_OfferBuySuccess(const std::string& source, const std::string& offerId,
                         const std::string& productId) {
    Info("iap.offer.buy_success", OfferBag(source, offerId, productId));
}

void IAP_OfferNoThanks(const std::string& source, const std::string& offerId, const std::string& productId) {
    Info("iap.offer.no_thanks", OfferBag(source, offerId, productId));
}

void IAP_InitDone() {
    Info("iap.init_done");
}

void IAP_InitFailed(const std::string& error) {
    // Sent through Error, so it also goes out as a debug beacon while the event-logging client is
    // not active.
    Error("iap.init_failed", {{"error", error}});
}

void IAP_StoreOpen(const std::string& storeName) {
    Info("iap.store_open", {{"storeName", storeName}});
}

void IAP_StoreClose(const std::string& storeName) {
    Info("iap.store_close", {{"storeName", storeName}});
}

void IAP_ShowPrompt(const std::string& storeName, const std::string& promptName) {
    Info("iap.show_prompt", {{"storeName", storeName}, {"promptName", promptName}});
}

void IAP_BuyStart(const std::string& /*id*/, const std::string& /*name*/, const Json& data) {
    Info("iap.buy_start", data);
}

void IAP_BuySuccess(const IAPProductData& data) {
    // Comes before the price is parsed, so the purchase is recorded even when the price text turns
    // out not to be a number.
    Info("iap.buy_success", data);
    // The numeric amount comes from `price`; `localizedPrice` is only passed along as text. When
    // parsing gives nothing, the external service hears nothing and "ex.iap.price" is sent
    // instead.
    if (const auto dollars = NumberText::ParseFloat(data.price)) {
        ExternalAnalyticsService::Instance().Event_IAP(data.name, *dollars, data.isoCurrencyCode,
                                                       data.localizedPrice);
    } else {
        // Only reported: the player has paid, and the caller has yet to hand over the product.
        Exception("iap.price", std::invalid_argument("The price '" + data.price + "' is not a number"));
    }
}

void IAP_BuyUserCanceled(const Json& data) {
    Info("iap.buy_user_cancel", data);
}

void IAP_BuyFailed(const Json& data) {
    // Despite its name this event has the level "info", as has "iap.restore_error" below, so
    // neither takes the debug beacon path of Error.
    Info("iap.buy_error", data);
}

void IAP_RestoreRequested() {
    Info("iap.restore_requested");
}

void IAP_RestoreSuccess() {
    Info("iap.restore_success");
}

void IAP_RestoreError() {
    Info("iap.restore_error");
}

void IAP_RestoreProcess(const Json& data) {
    Info("iap.restore_process", data);
}

}  // namespace VantrelAnalytics
