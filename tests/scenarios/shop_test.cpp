/*
 * Plays the shop, the remove-ads offer and the rating offer through scripts, for a player who
 * stands in the lobby at level 5. Each test sets its configuration and preferences first, because
 * a launch takes them up as it starts, and then runs a whole launch with Play. A `dump` in a
 * script keeps a moment in the middle, and `end` holds the last one. Labels, buttons and windows
 * tell what the player saw, while Pref reads what the game had stored by the time it quit.
 */
#include <algorithm>
#include <filesystem>

#include "scenarios/scenario_test.h"

namespace {

constexpr char kOpenShop[] = R"(
    click ShopBtn
    until ShopCanvas
    wait 1)";

class Shop : public ScenarioTest {
protected:
    Shop() { SkipTutorial(5); }

    // Counts the labels that read exactly "done", the mark of an upgrade already bought.
    static auto OwnedOffers(const Dump& dump) { return std::ranges::count(dump.labels, "done"); }
};

TEST_F(Shop, AVideoWatchedToItsEndEarnsTheGiftAndASkippedOneDoesNot) {
    config["ads_enabled"] = true;
    config["economy_mult"] = 1.5;
    SetPrefs({{PrefKey::kShields, 7}});
    const Launch run = Play({Piece::kReachLobby, kOpenShop, "click FreeCoinsBtn", Piece::kSkipVideo,
                             "click FreeShieldBtn", Piece::kSkipVideo, "dump", "click FreeCoinsBtn",
                             Piece::kWatchVideo, "click FreeShieldBtn", Piece::kWatchVideo});
    // This dump falls between the skipped videos and the watched ones: the shields still stand at
    // 7. A skip that paid as well would end in 600 coins and 9 shields.
    EXPECT_THAT(run.dumps[0].labels, IsSupersetOf({"7", "300"}));
    EXPECT_THAT(run.end.labels, Contains("8"));
    EXPECT_EQ(Pref(PrefKey::kCoins), 300);
    EXPECT_EQ(Pref(PrefKey::kShields), 8);
}

TEST_F(Shop, WithoutVideosTheGiftsAreUnavailable) {
    SetPrefs({{PrefKey::kCoins, 5}, {PrefKey::kShields, 7}});
    const Launch run =
        Play({Piece::kReachLobby, kOpenShop, "click FreeCoinsBtn \n click FreeShieldBtn \n wait 1"});
    // The fixture's configuration has advertising off, so both gifts answer with the same label.
    EXPECT_EQ(std::ranges::count(run.end.labels, "unavailable"), 2);
    EXPECT_EQ(Pref(PrefKey::kCoins), 5);
    EXPECT_EQ(Pref(PrefKey::kShields), 7);
}

TEST_F(Shop, EachCoinPackGrantsWhatItShowsWhateverTheEconomy) {
    config["economy_mult"] = 3;
    const Launch run =
        Play({Piece::kReachLobby, kOpenShop, "click CoinPack3Btn", Piece::kCancelPurchase,
              "click CoinPack1Btn", Piece::kConfirmPurchase, "click CoinPack1Btn", Piece::kConfirmPurchase,
              "click CoinPack2Btn", Piece::kConfirmPurchase, "click CoinPack3Btn", Piece::kConfirmPurchase});
    EXPECT_THAT(run.end.labels, IsSupersetOf({"1000", "3500", "10000", "$0.99", "15500"}));
    // Pack 1 twice, packs 2 and 3 once: 2 * 1000 + 3500 + 10000 = 15500. The multiplier of 3 must
    // not touch this sum, nor may the cancelled pack 3 add to it.
    EXPECT_EQ(Pref(PrefKey::kCoins), 15500);
}

TEST_F(Shop, AnUpgradeThatIsOwnedStaysDoneAndComesBackWithARestore) {
    config["ads_enabled"] = true;
    const Launch bought = Play({Piece::kReachLobby, kOpenShop, "click DoubleCoinBtn", Piece::kCancelPurchase,
                                "click RemoveAdsBtn", Piece::kCancelPurchase, "dump", "click DoubleCoinBtn",
                                Piece::kConfirmPurchase, "click RemoveAdsBtn", Piece::kConfirmPurchase,
                                "click CloseBtn \n wait 1", kOpenShop});
    EXPECT_EQ(OwnedOffers(bought.dumps[0]), 0);
    EXPECT_EQ(OwnedOffers(bought.end), 2);
    EXPECT_EQ(Pref("game.double_coin"), 1);

    const Launch again = Play({Piece::kReachLobby, kOpenShop, "click RemoveAdsBtn \n wait 2"});
    EXPECT_EQ(OwnedOffers(again.end), 2);
    EXPECT_THAT(again.end.buttons, Not(Contains("OkBtn")));

    // With this file the game forgets the purchases and the player's progress, so SkipTutorial has
    // to run again. The restore must find both purchases in a record kept elsewhere.
    std::filesystem::remove(folder.Path() / "data/prefs.json");
    SkipTutorial(5);
    const Launch restored = Play({Piece::kReachLobby, kOpenShop, R"(
        dump
        click RestoreBtn
        until "2 Purchases Restored!"
        wait 0.5
        click OkBtn
        wait 1)"});
    EXPECT_EQ(OwnedOffers(restored.dumps[0]), 0);
    EXPECT_EQ(OwnedOffers(restored.end), 2);
    EXPECT_EQ(Pref("game.double_coin"), 1);
}

TEST_F(Shop, ARestoreWithNothingBoughtSaysSo) {
    const Launch run = Play({Piece::kReachLobby, kOpenShop, "click RestoreBtn \n until OkBtn"});
    EXPECT_THAT(run.end.labels, Contains("No previous purchases found"));
    EXPECT_EQ(OwnedOffers(run.end), 0);
}

TEST_F(Shop, TheRemoveAdsOfferStaysUntilItIsBought) {
    config["remove_ads_notice_level_num"] = 6;
    const Launch run = Play({Piece::kReachLobby, Piece::kStartLevel, Piece::kWin, R"(
        click CloseBtn
        until RemoveAdsCanvas
        wait 1
        click RemoveAdsBtn)",
                             Piece::kCancelPurchase, "dump \n click RemoveAdsBtn", Piece::kConfirmPurchase,
                             "dump", kOpenShop});
    // dumps[0] follows the cancelled purchase and dumps[1] the confirmed one.
    EXPECT_THAT(run.dumps[0].windows, Contains("RemoveAdsCanvas"));
    EXPECT_THAT(run.dumps[1].windows, Not(Contains("RemoveAdsCanvas")));
    EXPECT_EQ(OwnedOffers(run.end), 1);
}

TEST_F(Shop, TheRatingOfferLeadsToTheReviewDialogAndBackToTheWonWindow) {
    // Updating keeps the fixture's other entries, which a plain assignment would drop. Level 5
    // meets the minimum of 5.
    config.update({{"rating_level_minimum", 5},
                   {"rating_level_interval", 5},
                   {"rating_gametime_minimum_mn", 0},
                   {"rating_ask_first", false}});
    const Launch run = Play({Piece::kReachLobby, Piece::kStartLevel, R"(
        swipe up
        until RateUsCanvas
        wait 1
        click RateBtn
        until ReviewRateBtn
        wait 0.5
        click ReviewRateBtn
        wait 3)"});
    EXPECT_THAT(run.end.windows, Not(Contains("RateUsCanvas")));
    EXPECT_THAT(run.end.buttons, Contains("ContinueBtn"));
}

}  // namespace
