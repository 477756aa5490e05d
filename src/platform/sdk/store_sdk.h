#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/sdk/sdk.h"

enum class StoreProductType { Consumable, NonConsumable, Subscription };

const char* ToString(StoreProductType type);

/// One entry of the catalogue.
struct StoreProduct {
    /// What the game calls it.
    std::string name = {};
    /// What the store calls it.
    std::string id = {};
    StoreProductType type = StoreProductType::Consumable;
    /// In dollars, as decimal text.
    std::string price = {};
    std::string title = {};
    std::string description = {};
};

/// A product as the store offers it in the player's language and currency.
struct StoreProductMetadata {
    std::string description = {};
    std::string title = {};
    double price = 0;
    std::string isoCurrencyCode = {};
    std::string priceText = {};
};

/// The in-app purchase store.
/// Every purchase and every restore is answered by one event, possibly inside the call.
class StoreSdk : public Sdk<StoreSdk> {
public:
    /// The reason of a purchase that the player backed out of.
    static constexpr char kUserCancelled[] = "UserCancelled";

    /// A test store that charges nothing and keeps its receipts apart from the game's data.
    static std::unique_ptr<StoreSdk> CreateDesktop();

    Event<> InitializeSucceeded;
    /// With the reason.
    Event<const std::string&> InitializeFailed;
    /// Also raised for each product of a restore, and for one that is delivered late.
    Event<const StoreProduct&> PurchaseCompleted;
    /// With the product, null when the store does not know it, and the reason.
    Event<const StoreProduct*, const std::string&> PurchaseFailed;
    Event<> RestoreCompleted;
    Event<> RestoreFailed;

    /// What is for sale. Set it before the store starts.
    std::vector<StoreProduct> catalogue;

    /// Null when the catalogue has no such product; works before the store has started.
    const StoreProduct* GetProductByName(const std::string& name) const;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<StoreProductMetadata> GetProductMetadata(const std::string& name) const = 0;
    virtual bool IsProductOwned(const std::string& name) const = 0;
    virtual void Purchase(const std::string& name) = 0;
    virtual void RestorePurchases() = 0;
};
