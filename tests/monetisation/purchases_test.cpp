/*
 * Runs purchases and restores against the test store and checks the returned error, the reported
 * events and the state the game keeps. A purchase is a task that stays open until the test presses
 * a button in the store's dialog, so a test starts it, chooses, and then takes the `Outcome`;
 * `nullopt` means success. What the store remembers and what `PurchasedIAPs` holds are separate
 * records, and a restore copies from the first to the second.
 */
#include "content/store_catalogue.h"
#include "engine/canvas/button.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "monetisation/iap_system.h"
#include "monetisation_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PurchasesTest : public MonetisationTest {
protected:
    static constexpr const char* kCoins = StoreCatalogue::kCoinPacks[0].productName;

    static IAPSystem& Iap() { return IAPSystem::instance(); }

    /// Restores as a button would, and dismisses the alert that has that text.
    static void RestoreUntil(std::string_view message) {
        Button& button = Scene::Create("Restore").Add<Button>();
        Iap().RestorePurchasesFullExperience(button);
        // The button has to be locked as soon as the call returns, and free again by the time the
        // alert is up, before it is dismissed.
        EXPECT_FALSE(button.interactable);
        Actions::Until(message);
        EXPECT_TRUE(button.interactable);
        EXPECT_FALSE(Busy());
        Choose("OkBtn");
    }
};

TEST_F(PurchasesTest, NoAdsEndsBannersAndInterstitialsButNotRewards) {
    Begin({{"no_ads_price2", 2}});
    ASSERT_TRUE(Ads().ShowBanner("test"));
    const auto purchase = Iap().BuyNoAdsFullExperience("shop");
    Actions::Until("Test store: no money is charged");
    EXPECT_TRUE(Busy());
    Choose("Buy");

    EXPECT_EQ(Outcome(purchase), std::nullopt);
    EXPECT_FALSE(Busy());
    // The product follows the config: `no_ads_price2` of 2 sells `NoAds_p2`.
    EXPECT_THAT(BagValues("iap.buy_success", "name"), ElementsAre("NoAds_p2"));
    EXPECT_THAT(BagValues("iap.buy_success", "storeName"), ElementsAre("shop"));
    EXPECT_TRUE(Iap().NoAdsMarkedAsPurchased());
    EXPECT_TRUE(Infra().DisableAds.Value());
    EXPECT_FALSE(Shown("Test banner"));
    // `Result` is read without running a frame, so the refusal has to be immediate. Rewarded
    // videos stay available.
    EXPECT_FALSE(Ads().ShowVideoDryRun(AdType::VideoInterstitial, "test").Result());
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable().Result());

    // A repeated purchase succeeds at once without going to the store, which is why
    // `iap.buy_start` stays at one.
    EXPECT_EQ(Iap().BuyNoAdsFullExperience("shop").Result(), std::nullopt);
    Actions::Until("Already Purchased");
    EXPECT_THAT(Bags("iap.buy_start"), SizeIs(1));
}

TEST_F(PurchasesTest, ACancelledOrFailedPurchaseChangesNothing) {
    Begin();
    const auto cancelled = Iap().BuyNoAdsFullExperience("shop");
    Choose("Cancel");
    EXPECT_EQ(Outcome(cancelled), "UserCancelled");
    // Cancelling is the player's own choice and brings up no alert, unlike the store error below.
    EXPECT_FALSE(Shown("OkBtn"));
    EXPECT_THAT(Bags("iap.buy_user_cancel"), SizeIs(1));

    LaunchSettings::Set("store_fault", "show_error");
    EXPECT_EQ(Outcome(Iap().BuyNoAdsFullExperience("shop")), "PurchasingUnavailable");
    Actions::Until("Unable to complete purchase: PurchasingUnavailable");
    Choose("OkBtn");
    // The store fault is still set, so the restore fails too.
    RestoreUntil("Unable to restore purchases");

    LaunchSettings::Set("offline", true);
    // Without a connection the purchase ends at once, with no dialog to answer.
    EXPECT_EQ(Iap().BuyNoAdsFullExperience("shop").Result(), "no internet");
    EXPECT_EQ(Infra().PurchasedIAPs.Count(), 0);
    EXPECT_FALSE(Infra().DisableAds.Value());
}

TEST_F(PurchasesTest, ARestoreBringsBackOnlyWhatIsNotUsedUp) {
    Begin();
    RestoreUntil("No previous purchases found");
    // Four purchases of three products. Coins are used up when bought, so only the other two can
    // come back, which gives the "2 Purchases Restored!" below.
    for (const char* product : {kCoins, kCoins, "NoAds_p1", StoreCatalogue::kDoubleCoins}) {
        const auto purchase = Iap().BuyFullExperience("shop", product);
        Choose("Buy");
        EXPECT_EQ(Outcome(purchase), std::nullopt);
    }
    // Clears the game's record only; the store still knows the purchases.
    Infra().PurchasedIAPs.Clear();
    ASSERT_TRUE(Ads().ShowBanner("test"));

    // With `ForceDev` on, a restore reports success but marks nothing as purchased.
    Infra().ForceDev.SetValue(true);
    EXPECT_TRUE(Outcome(Iap().RestorePurchases()));
    EXPECT_EQ(Infra().PurchasedIAPs.Count(), 0);

    Infra().ForceDev.SetValue(false);
    RestoreUntil("2 Purchases Restored!");
    EXPECT_TRUE(Iap().NoAdsMarkedAsPurchased());
    EXPECT_FALSE(Iap().GetIsMarkedAsPurchased(kCoins));
    EXPECT_FALSE(Shown("Test banner"));
}

TEST_F(PurchasesTest, TheStoreRemembersPurchasesThatTheGameHasForgotten) {
    // Has to be written before `Begin`, so that the store starts with a purchase the game has no
    // record of.
    folder.Write("data/test_store.json", R"(["quillomar.noads_p3"])");
    Begin();
    EXPECT_FALSE(Iap().NoAdsMarkedAsPurchased());
    RestoreUntil("1 Purchases Restored!");
    EXPECT_TRUE(Iap().NoAdsMarkedAsPurchased());
}

TEST_F(PurchasesTest, ALateDeliveryDoesNotCompleteThePurchaseOfAnotherProduct) {
    Begin();
    const auto purchase = Iap().Buy("shop", kCoins);
    StoreSdk& store = StoreSdk::Instance();
    // Delivers another product while the coins are still waiting for an answer. It is marked as
    // purchased, but the open task stays open and no `iap.buy_success` is reported for it.
    store.PurchaseCompleted.Raise(*store.GetProductByName(StoreCatalogue::kDoubleCoins));
    EXPECT_FALSE(purchase.IsDone());
    EXPECT_TRUE(Iap().GetIsMarkedAsPurchased(StoreCatalogue::kDoubleCoins));
    EXPECT_THAT(Bags("iap.buy_success"), IsEmpty());

    Choose("Cancel");
    EXPECT_EQ(Outcome(purchase), "UserCancelled");
}

TEST_F(PurchasesTest, APaidProductIsDeliveredWhateverHappensToItsReportOrTheCatalogue) {
    Begin();
    // With time stopped, the purchase has to complete without relying on scaled time.
    Time::SetScale(0);
    auto& catalogue = StoreSdk::Instance().catalogue;
    // A price without a number in it makes the report fail, which shows up as one `ex.iap.price`
    // event; the delivery must not depend on it.
    for (StoreProduct& product : catalogue) product.price = "free";
    const auto purchase = Iap().BuyFullExperience("shop", StoreCatalogue::kDoubleCoins);
    Actions::Until("StoreBuyBtn");
    // Swaps the catalogue while the dialog is open, so the product has to be delivered although
    // its entry was replaced after the purchase began.
    catalogue = StoreCatalogue::Products();
    Choose("Buy");

    EXPECT_EQ(Outcome(purchase), std::nullopt);
    EXPECT_THAT(Bags("ex.iap.price"), SizeIs(1));
    EXPECT_TRUE(Iap().GetIsMarkedAsPurchased(StoreCatalogue::kDoubleCoins));
    EXPECT_FALSE(Busy());
}

TEST_F(PurchasesTest, AStoreThatNeverStartsFailsAfterItsWaitAndFreesTheScreen) {
    LaunchSettings::Set("store_fault", "never_starts");
    Begin({{"iap_wait_for_init", 1}});
    const auto purchase = Iap().Buy("shop", kCoins);
    // Just short of the one second set by `iap_wait_for_init`: the screen is still held and the
    // error has not come yet.
    RunSeconds(0.8);
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Outcome(purchase), "IAP not initialized, please try again later");
    EXPECT_FALSE(Outcome(Iap().RestorePurchases()));
    RestoreUntil("In App Purchasing is not yet initialized. Please try again later.");
}

TEST_F(PurchasesTest, WithoutAProductOnOfferThereIsNoPriceAndNoPurchase) {
    Begin();
    EXPECT_EQ(Iap().GetNoAdsPriceString(), "$1.99");
    // With 0 no product is on offer and its name is empty, so the error text below ends right
    // after "name ".
    Conf().no_ads_price2 = 0;
    EXPECT_EQ(Iap().GetNoAdsPriceString(), "<NA>");
    EXPECT_EQ(Iap().BuyNoAdsFullExperience("shop").Result(), "no product with name ");
}
