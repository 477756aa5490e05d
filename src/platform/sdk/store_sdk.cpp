/*
 * Runs a pretend store over the catalogue: it asks the player in a sheet, records what was bought
 * in a receipts file and reports through events. `Initialize` loads the receipts into memory,
 * ownership queries and restores read that copy, and `KeepReceipt` updates file and copy together.
 * A purchase is a coroutine that raises one completed or failed event at whichever step it ends.
 */
#include "platform/sdk/store_sdk.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_text.h"
#include "platform/number_text.h"
#include "platform/sdk/stand_ins/fault.h"
#include "platform/system_sheet.h"

namespace {

constexpr char kUnavailable[] = "PurchasingUnavailable";

StandInFault Fault() {
    return ReadStandInFault("store_fault");
}

/// Beside the preferences and the data files, so that it outlives their deletion as a store account would.
std::filesystem::path ReceiptsPath() {
    return DataFolder::Root() / "test_store.json";
}

// A missing file gives an empty set quietly; one that cannot be read or parsed gives an empty set
// and a warning, so the store starts either way.
std::set<std::string> ReadReceipts() {
    try {
        if (const auto text = Files::Read(ReceiptsPath())) {
            return ParseJsonText(*text).get<std::set<std::string>>();
        }
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("The test store cannot read its receipts: {}", failure.what()));
    }
    return {};
}

// The offer is taken by value, because the coroutine is suspended while the sheet is open.
Task<bool> AskToBuy(StoreProductMetadata offer) {
    enum Choice { kCancel, kBuy };
    SystemSheet& sheet = SystemSheet::Open("TestStore");
    sheet.AddNote("Test store: no money is charged");
    sheet.AddTitle(offer.title);
    sheet.AddText(offer.description);
    sheet.AddTitle(offer.priceText);
    sheet.AddChoice(kCancel, "StoreCancelBtn", "Cancel");
    sheet.AddChoice(kBuy, "StoreBuyBtn", "Buy", SheetButtonLook::Accent);
    co_return co_await sheet.Answer() == kBuy;
}

class DesktopStoreSdk final : public StoreSdk, public Object {
public:
    void Initialize() override {
        // No event follows at all in this case, unlike `no_fill`, which is reported as a failure.
        if (Fault() == StandInFault::NeverStarts) return;
        Scheduler::Post(*this, [this] {
            if (Fault() == StandInFault::NoFill) return InitializeFailed.Raise("NoProductsAvailable");
            // Receipts and flag are set before the event, so its handlers can already query
            // ownership and buy.
            ownedIds_ = ReadReceipts();
            started_ = true;
            InitializeSucceeded.Raise();
        });
    }

    bool IsInitialized() const override { return started_; }

    std::optional<StoreProductMetadata> GetProductMetadata(const std::string& name) const override {
        const StoreProduct* product = GetProductByName(name);
        if (!product) return std::nullopt;
        return StoreProductMetadata{.description = product->description,
                                    .title = product->title,
                                    .price = NumberText::ParseDouble(product->price).value_or(0),
                                    .isoCurrencyCode = "USD",
                                    .priceText = "$" + product->price};
    }

    bool IsProductOwned(const std::string& name) const override {
        const StoreProduct* product = GetProductByName(name);
        // Receipts hold the store's id, not the game's name, so renaming a product in the game
        // keeps it owned.
        return product && ownedIds_.contains(product->id);
    }

    void Purchase(const std::string& name) override { Sell(name).Forget(); }

    void RestorePurchases() override {
        Scheduler::Post(*this, [this] {
            if (!IsOpen()) return RestoreFailed.Raise();
            // Walks the catalogue, not the receipts, so an owned id that is no longer listed is
            // passed over. Handlers must not alter the catalogue during the loop.
            for (const StoreProduct& product : catalogue) {
                if (ownedIds_.contains(product.id)) PurchaseCompleted.Raise(product);
            }
            RestoreCompleted.Raise();
        });
    }

private:
    // `show_error` closes a store that has started: purchases and restores fail, while ownership
    // queries still work.
    bool IsOpen() const { return started_ && Fault() != StandInFault::ShowError; }

    Task<> Sell(std::string name) {
        co_await NextFrame();
        const StoreProduct* listed = GetProductByName(name);
        if (!listed) co_return PurchaseFailed.Raise(nullptr, "ProductUnavailable");
        // A copy, since the catalogue may be replaced while the player makes up their mind.
        const StoreProduct product = *listed;
        if (!IsOpen()) co_return PurchaseFailed.Raise(&product, kUnavailable);
        // The metadata is certain to exist: nothing has been awaited since the product was found
        // in the catalogue.
        const bool buys = co_await AskToBuy(*GetProductMetadata(name));
        if (!buys) co_return PurchaseFailed.Raise(&product, kUserCancelled);
        // The receipt is written before success is announced, so a completed purchase of a lasting
        // product is already owned when the handlers run.
        if (!KeepReceipt(product)) co_return PurchaseFailed.Raise(&product, kUnavailable);
        PurchaseCompleted.Raise(product);
    }

    bool KeepReceipt(const StoreProduct& product) {
        // Consumables leave no receipt, so they never count as owned and a restore does not
        // deliver them again.
        if (product.type == StoreProductType::Consumable) return true;
        // The id is added to a copy, which replaces the member once the file is written. If
        // writing throws, memory still matches the last saved receipts.
        std::set<std::string> owned = ownedIds_;
        owned.insert(product.id);
        try {
            Files::WriteAtomically(ReceiptsPath(), Json(owned).dump());
        } catch (const std::exception& failure) {
            Log::Warning(fmt::format("The test store cannot keep a receipt: {}", failure.what()));
            return false;
        }
        ownedIds_ = owned;
        return true;
    }

    bool started_ = false;
    std::set<std::string> ownedIds_;
};

}  // namespace

const char* ToString(StoreProductType type) {
    if (type == StoreProductType::Consumable) return "Consumable";
    return type == StoreProductType::NonConsumable ? "NonConsumable" : "Subscription";
}

const StoreProduct* StoreSdk::GetProductByName(const std::string& name) const {
    // With duplicate names the first entry wins. The pointer leads into the vector and holds until
    // the catalogue is changed.
    const auto found = std::ranges::find(catalogue, name, &StoreProduct::name);
    return found == catalogue.end() ? nullptr : &*found;
}

std::unique_ptr<StoreSdk> StoreSdk::CreateDesktop() {
    return std::make_unique<DesktopStoreSdk>();
}
