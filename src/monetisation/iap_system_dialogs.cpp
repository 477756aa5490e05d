/*
 * Wraps buying and restoring in native alerts. BuyFullExperience tests what can be known
 * beforehand, leaves the purchase itself to Buy and turns its answer into a message;
 * BuyNoAdsFullExperience adds the switching off of ads on success. RestoreWithDialogs waits for
 * the store, runs RestorePurchases and chooses its message from the result and the number of
 * products delivered meanwhile.
 */
#include <fmt/format.h>

#include "config/rc_base.h"
#include "engine/canvas/button.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/os_utils.h"
#include "foundation/state/infra_state.h"
#include "monetisation/ads_system.h"
#include "monetisation/iap_system.h"
#include "platform/device.h"
#include "platform/native_alert.h"
#include "platform/sdk/store_sdk.h"
#include "services/analytics/vantrel_analytics.h"

namespace {

void LogStoreState() {
    DebugX::Log(
        fmt::format("IAPSystem.instance.IsInitialized: {}", IAPSystem::IsInitialized() ? "True" : "False"));
}

}  // namespace

Task<IAPSystem::PurchaseError> IAPSystem::BuyFullExperience(std::string source, std::string productName,
                                                            bool showThanksNotice) {
    if (!RCBase::conf().iap_enabled) co_return "IAP not enabled";
    if (!Device::IsInternetReachable()) {
        VantrelAnalytics::Error("IAP: attempting to buy with no internet ['" + productName + "']");
        NativeAlert::Show("No Internet", "Please connect to the internet and try again");
        co_return "no internet";
    }
    const StoreProduct* product = FindProduct(productName);
    if (!product) {
        VantrelAnalytics::Error("IAP: No product found with name ['" + productName + "']");
        co_return "no product with name " + productName;
    }
    if (IsOwnedAlready(*product)) {
        NativeAlert::Show("Already Purchased", "You've already purchased this item");
        // The store may know of the purchase when the mark is missing, so the mark is set here
        // before success is returned.
        SetMarkedAsPurchased(productName);
        co_return std::nullopt;
    }

    const PurchaseError error = co_await Buy(source, productName);
    // A cancellation shows no alert, but its reason still goes back to the caller.
    if (!error) {
        if (showThanksNotice && !OSUtils::IsIos()) NativeAlert::Show("Thank You", "Purchase Complete!");
    } else if (*error != StoreSdk::kUserCancelled) {
        NativeAlert::Show("Error", "Unable to complete purchase: " + *error);
    }
    co_return error;
}

Task<IAPSystem::PurchaseError> IAPSystem::BuyNoAdsFullExperience(std::string source) {
    const PurchaseError error = co_await BuyFullExperience(source, NoAdsProductIDAfterABTestCollapse());
    // An already owned product also arrives here without an error, so buying again switches the
    // ads off too.
    if (!error) AdsSystem::instance().DisableAdsForever();
    co_return error;
}

void IAPSystem::RestorePurchasesFullExperience(Button& button) {
    RestoreWithDialogs(button).Forget();
}

bool IAPSystem::IsOwnedAlready(const StoreProduct& product) const {
    if (product.type == StoreProductType::Consumable) return false;
    // With this switch off, an owned product still goes on to the store.
    if (!InfraState::Instance().IAP_CheckAlreadyPurchased.Value()) return false;
    return GetIsMarkedAsPurchased(product.name) || IsNonConsumableProductOwned(product.name);
}

Task<> IAPSystem::RestoreWithDialogs(Ref<Button> button) {
    button->interactable = false;
    LogStoreState();
    co_await WaitForInit();
    LogStoreState();

    const bool started = IsInitialized();
    // Reset after the wait, so products delivered during the start are not counted as part of this
    // restore.
    numPurchasesRestored_ = 0;
    const bool restored = started && co_await RestorePurchases();
    // The button can disappear during the waits, hence the Ref and this test.
    if (button) button->interactable = true;

    if (!started) {
        NativeAlert::Show("Error", "In App Purchasing is not yet initialized. Please try again later.");
    } else if (!restored) {
        NativeAlert::Show("Error", "Unable to restore purchases");
    } else if (numPurchasesRestored_ > 0) {
        NativeAlert::Show("Success", fmt::format("{} Purchases Restored!", numPurchasesRestored_));
    } else {
        NativeAlert::Show("Note", "No previous purchases found");
    }
}
