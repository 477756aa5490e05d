#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/bootstrap/singleton.h"
#include "monetisation/iap_product_data.h"

class Button;
struct StoreProduct;

/// Sells the store's products by name, restores earlier purchases and remembers what was bought. Only one
/// purchase and one restore may be in flight at a time; each holds the busy overlay.
class IAPSystem final : public SingletonDontDestroy<IAPSystem> {
public:
    using IAPProductData = ::IAPProductData;
    /// Nothing when the purchase succeeded, else the reason why not.
    using PurchaseError = std::optional<std::string>;

    /// One product at three prices.
    static constexpr std::array<const char*, 3> NoAdsIAPProducts = {"NoAds_p1", "NoAds_p2", "NoAds_p3"};
    /// The name of the one that `no_ads_price2` puts on offer; empty when it names none.
    static std::string NoAdsProductIDAfterABTestCollapse();

    /// Raised when a product that was restored or delivered late has been marked as purchased.
    Event<> PurchaseRestored;

    /// Starts the store, once and only with `iap_enabled`; works before the component exists.
    static void NetworkInit();
    static bool IsInitialized();
    /// Waits for the store to start, at most `iap_wait_for_init` seconds.
    static Task<> WaitForInit();

    /// One purchase without dialogs; `source` names the place in the game.
    Task<PurchaseError> Buy(std::string source, std::string productName);
    /// A purchase with its dialogs. A product that is already owned counts as a success.
    Task<PurchaseError> BuyFullExperience(std::string source, std::string productName,
                                          bool showThanksNotice = false);
    /// Buys the no-ads product on offer and switches the ads off.
    Task<PurchaseError> BuyNoAdsFullExperience(std::string source);

    /// One restore without dialogs; true when the store completed it.
    Task<bool> RestorePurchases();
    /// A restore with its dialogs, during which the button cannot be pressed.
    void RestorePurchasesFullExperience(Button& button);

    void SetMarkedAsPurchased(const std::string& productName);
    bool GetIsMarkedAsPurchased(const std::string& productName) const;
    bool NoAdsMarkedAsPurchased() const;
    /// The store's own record, not the marks.
    bool IsNonConsumableProductOwned(const std::string& productName) const;

    /// The localized price, or "<NA>".
    std::string GetProductPriceString(const std::string& product_name) const;
    std::string GetNoAdsPriceString() const;

protected:
    void SingletonAwake() override;

private:
    struct Purchase {
        std::string productName;
        CompletionSource<PurchaseError> response = {};
    };

    /// Null also for a product without a store id.
    static const StoreProduct* FindProduct(const std::string& productName);
    void ListenToStore();
    void OnPurchaseCompleted(const StoreProduct& product);
    void OnPurchaseRestored(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct* product, const std::string& reason);
    void OnRestoreEnded(bool success);
    bool IsBeingBought(const StoreProduct& product) const;
    void EndPurchase(const PurchaseError& response);
    bool IsOwnedAlready(const StoreProduct& product) const;
    Task<> RestoreWithDialogs(Ref<Button> button);
    IAPProductData GetAIPProductData(const StoreProduct* p, const PurchaseError& error = {}) const;

    static inline bool initCalled_ = false;

    std::optional<Purchase> purchaseTask_;
    std::optional<CompletionSource<bool>> restoreTask_;
    /// Products that the store delivered while they were not being bought.
    int numPurchasesRestored_ = 0;
    std::string currentSource_;
    /// The start of the current purchase: on the unscaled clock, the engine's real clock and the time base.
    float buyStartUnslcaledTime_ = 0;
    float buyStartRealTimeSinceStartup_ = 0;
    float buyStartTimeUtils_ = 0;
};
