/*
 * Runs the store from its start to its answers. NetworkInit starts it once, and ListenToStore
 * subscribes the component after the store has reported success. Buy and RestorePurchases each
 * leave a completion source in a member, call the store and wait; the store's events find that
 * source, record the result and complete it. A delivery that matches no running purchase is
 * handled as a restored one. Purchase marks are kept in InfraState under the store id, while
 * callers and the store calls here use product names.
 */
#include "monetisation/iap_system.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "config/rc_base.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/async/async_utils.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"
#include "foundation/time/time_utils.h"
#include "monetisation/ads_system.h"
#include "platform/platform.h"
#include "platform/sdk/store_sdk.h"
#include "services/analytics/vantrel_analytics.h"
#include "ui/screens/busy_marker.h"

namespace {

constexpr int kInitPollMs = 100;

StoreSdk& Store() {
    return StoreSdk::Instance();
}

/// The store's answer has to reach the game even when reporting it fails.
void Report(const std::function<void()>& report) {
    try {
        report();
    } catch (const std::exception& failure) {
        VantrelAnalytics::Exception("iap.report", failure);
    }
}

}  // namespace

std::string IAPSystem::NoAdsProductIDAfterABTestCollapse() {
    // Tiers count from one: 2 gives "NoAds_p2", while 0 and 4 lie outside the list.
    const int tier = RCBase::conf().no_ads_price2;
    return tier >= 1 && tier <= std::ssize(NoAdsIAPProducts) ? NoAdsIAPProducts[tier - 1] : "";
}

void IAPSystem::SingletonAwake() {
    NetworkInit();
}

void IAPSystem::NetworkInit() {
    // The setting is tested first, so a call made while purchases are disabled does not use up the
    // single start.
    if (!RCBase::conf().iap_enabled || std::exchange(initCalled_, true)) return;
    Store().InitializeSucceeded.Subscribe(WholeRun(), [] {
        VantrelAnalytics::IAP_InitDone();
        AfterAwake(WholeRun(), [] { instance().ListenToStore(); });
    });
    Store().InitializeFailed.Subscribe(WholeRun(), VantrelAnalytics::IAP_InitFailed);
    DebugX::Log("IAP init start ..");
    Store().Initialize();
}

bool IAPSystem::IsInitialized() {
    return Store().IsInitialized();
}

// Ends without saying whether the store started, so callers have to ask IsInitialized afterwards.
// The state is polled every 100 ms, which can carry the wait slightly past the deadline.
Task<> IAPSystem::WaitForInit() {
    const float deadline = Time::UnscaledNow() + RCBase::conf().iap_wait_for_init;
    while (!IsInitialized() && Time::UnscaledNow() < deadline) {
        co_await AsyncUtils::DelayRealtimeMs(kInitPollMs);
    }
}

// The strings are taken by value because the coroutine can outlive the caller's temporaries while
// it waits.
Task<IAPSystem::PurchaseError> IAPSystem::Buy(std::string source, std::string productName) {
    const BusyMarker busy;
    co_await WaitForInit();
    if (!IsInitialized()) {
        VantrelAnalytics::Error("IAP: Can't buy product when IAP is not initialized");
        co_return "IAP not initialized, please try again later";
    }
    const StoreProduct* product = FindProduct(productName);
    if (!product) {
        VantrelAnalytics::Error("IAP: No product found with name '" + productName + "'");
        co_return "no product with name " + productName;
    }
    // Refused before the source and start times below are overwritten, since the running purchase
    // still needs them for its reports.
    if (purchaseTask_) co_return "another purchase is in progress";

    currentSource_ = source;
    buyStartUnslcaledTime_ = Time::UnscaledNow();
    buyStartRealTimeSinceStartup_ = static_cast<float>(Time::Realtime());
    buyStartTimeUtils_ = TimeUtils::RealtimeSinceStartup();
    VantrelAnalytics::IAP_BuyStart(product->id, product->name, GetAIPProductData(product));
    // This manual failure leaves before purchaseTask_ is set, so nothing has to be cleared.
    if (Platform::IsEditor() && Input::GetKey(Key::LShift)) co_return "manual fail in editor";

    // Set before the store is called, because IsBeingBought would otherwise take an immediate
    // delivery for a restored purchase.
    purchaseTask_ = Purchase{productName};
    // Taken now, since the store may answer inside the call.
    const Task<PurchaseError> response = purchaseTask_->response.GetTask();
    try {
        Store().Purchase(productName);
    } catch (...) {
        // Left in place, the entry would make later calls of Buy answer that another purchase is
        // in progress.
        purchaseTask_.reset();
        throw;
    }
    co_return co_await response;
}

Task<bool> IAPSystem::RestorePurchases() {
    const BusyMarker busy;
    VantrelAnalytics::IAP_RestoreRequested();
    // A pending source is kept, since replacing it would leave the earlier caller without an
    // answer.
    if (!restoreTask_) restoreTask_.emplace();
    const Task<bool> outcome = restoreTask_->GetTask();
    if (IsInitialized()) {
        Store().RestorePurchases();
    } else {
        // Nobody listens to a store that has not started, so its answer would never come.
        OnRestoreEnded(false);
    }
    co_return co_await outcome;
}

void IAPSystem::SetMarkedAsPurchased(const std::string& productName) {
    if (const StoreProduct* product = FindProduct(productName)) {
        InfraState::Instance().PurchasedIAPs.SetValue(product->id, true);
    }
}

bool IAPSystem::GetIsMarkedAsPurchased(const std::string& productName) const {
    const StoreProduct* product = FindProduct(productName);
    return product && InfraState::Instance().PurchasedIAPs.GetValue(product->id);
}

bool IAPSystem::NoAdsMarkedAsPurchased() const {
    // A mark on any of the three prices counts, because the tier on offer may differ from the one
    // that was bought.
    return std::ranges::any_of(NoAdsIAPProducts,
                               [this](const char* name) { return GetIsMarkedAsPurchased(name); });
}

bool IAPSystem::IsNonConsumableProductOwned(const std::string& productName) const {
    return Store().IsProductOwned(productName);
}

std::string IAPSystem::GetProductPriceString(const std::string& product_name) const {
    const auto metadata = Store().GetProductMetadata(product_name);
    return metadata && !metadata->priceText.empty() ? metadata->priceText : "<NA>";
}

std::string IAPSystem::GetNoAdsPriceString() const {
    return GetProductPriceString(NoAdsProductIDAfterABTestCollapse());
}

const StoreProduct* IAPSystem::FindProduct(const std::string& productName) {
    const StoreProduct* product = Store().GetProductByName(productName);
    return product && !product->id.empty() ? product : nullptr;
}

void IAPSystem::ListenToStore() {
    Store().PurchaseCompleted.Subscribe(*this, std::bind_front(&IAPSystem::OnPurchaseCompleted, this));
    Store().PurchaseFailed.Subscribe(*this, std::bind_front(&IAPSystem::OnPurchaseFailed, this));
    Store().RestoreCompleted.Subscribe(*this, [this] { OnRestoreEnded(true); });
    Store().RestoreFailed.Subscribe(*this, [this] { OnRestoreEnded(false); });
}

void IAPSystem::OnPurchaseCompleted(const StoreProduct& product) {
    if (!IsBeingBought(product)) return OnPurchaseRestored(product);
    Report([&] { VantrelAnalytics::IAP_BuySuccess(GetAIPProductData(&product)); });
    // Marked before the purchase ends, so the code waiting in Buy finds the mark in place when it
    // continues.
    SetMarkedAsPurchased(product.name);
    EndPurchase(std::nullopt);
}

void IAPSystem::OnPurchaseRestored(const StoreProduct& product) {
    Report([&] { VantrelAnalytics::IAP_RestoreProcess(GetAIPProductData(&product)); });
    // RestoreWithDialogs resets this count and reads it after the restore. In ForceDev a product
    // is counted but neither marked nor announced.
    ++numPurchasesRestored_;
    if (InfraState::Instance().ForceDev.Value()) {
        DebugX::LogWarning("IGNORING RESTORED PURCHASE IN FORCE_DEV MODE: " + product.id);
        return;
    }
    SetMarkedAsPurchased(product.name);
    // The mark only refuses later banners; the one on screen would stay for the rest of the run.
    if (AdsSystem* ads = AdsSystem::TryInstance(); ads && NoAdsMarkedAsPurchased()) ads->HideBanner();
    PurchaseRestored.Raise();
}

void IAPSystem::OnPurchaseFailed(const StoreProduct* product, const std::string& reason) {
    Report([&] {
        const Json record = GetAIPProductData(product, reason);
        if (reason == StoreSdk::kUserCancelled) return VantrelAnalytics::IAP_BuyUserCanceled(record);
        VantrelAnalytics::IAP_BuyFailed(record);
    });
    // A failure without a product ends whatever purchase is running; one for a different product
    // is only reported.
    if (!product || IsBeingBought(*product)) EndPurchase(reason);
}

void IAPSystem::OnRestoreEnded(bool success) {
    Report(success ? VantrelAnalytics::IAP_RestoreSuccess : VantrelAnalytics::IAP_RestoreError);
    // The member is emptied before the result is set, so that continuing code can begin a new
    // restore. Without a waiting caller the answer is only reported.
    if (const auto restore = std::exchange(restoreTask_, std::nullopt)) restore->SetResult(success);
}

bool IAPSystem::IsBeingBought(const StoreProduct& product) const {
    return purchaseTask_ && purchaseTask_->productName == product.name;
}

void IAPSystem::EndPurchase(const PurchaseError& response) {
    if (const auto purchase = std::exchange(purchaseTask_, std::nullopt)) {
        purchase->response.SetResult(response);
    }
}

// Builds the record in stages: without a product it holds just the source, the timings and the
// error, and without store metadata the localized fields keep their defaults. Timings are
// differences from the values saved by Buy, so a start at 12.5 and a present reading of 15 give
// 2.5 seconds.
IAPProductData IAPSystem::GetAIPProductData(const StoreProduct* p, const PurchaseError& error) const {
    IAPProductData record{
        .storeName = currentSource_,
        .time = Time::UnscaledNow() - buyStartUnslcaledTime_,
        .timeRealtime = static_cast<float>(Time::Realtime()) - buyStartRealTimeSinceStartup_,
        .timeUtils = TimeUtils::RealtimeSinceStartup() - buyStartTimeUtils_,
        .error = error};
    if (!p) {
        DebugX::LogWarning("p is null");
        return record;
    }
    record.id = p->id;
    record.description = p->description;
    record.name = p->name;
    record.price = p->price;
    record.type = ToString(p->type);

    const auto localized = Store().GetProductMetadata(p->name);
    if (!localized) {
        DebugX::LogWarning("ld is null");
        return record;
    }
    record.localizedDescription = localized->description;
    record.localizedPrice = static_cast<float>(localized->price);
    record.localizedTitle = localized->title;
    record.isoCurrencyCode = localized->isoCurrencyCode;
    record.localizedPriceString = localized->priceText;
    return record;
}
