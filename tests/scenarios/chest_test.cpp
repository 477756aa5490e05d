/*
 * Plays whole sessions around the chest window: stored chests, the wheel, the claim, videos, the
 * price in coins and refilling over time. Each test sets the saved amounts with Stock, runs a
 * script joined from the shared pieces, then compares the dumps taken on the way with the
 * preferences left at the end. Prizes vary between coins and a shield, so tests that need the
 * exact prize read it from the claim window and compare it with Wealth.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "scenarios/scenario_test.h"

namespace {

constexpr int kShieldPrice = 200;

constexpr char kShowChest[] = R"(
    click ChestBtn
    until OpenChestCanvas
    wait 1)";

constexpr char kSpin[] = R"(
    until SpinWheelCanvas
    until ClaimRewardCanvas
    wait 1)";

constexpr char kBackAtChest[] = R"(
    until OpenChestCanvas
    wait 1)";

class Chest : public ScenarioTest {
protected:
    Chest() {
        // The tutorial would bring a chest of its own.
        config["tutorial"] = false;
        SkipTutorial(5);
    }

    // Shields start at zero, so after Stock Wealth equals the coins given; with none, whatever it
    // shows later was won.
    void Stock(int chests, int coins = 0) {
        SetPrefs({{PrefKey::kChests, chests},
                  {PrefKey::kCoins, coins},
                  {PrefKey::kShields, 0},
                  {"game.bonus_chest_granted", 1}});
    }

    /// Coins and shields together, a shield at its price.
    int Wealth() const {
        // For example, 50 coins and one shield make 250, which lets one comparison cover both
        // kinds of prize.
        return Pref(PrefKey::kCoins).get<int>() + kShieldPrice * Pref(PrefKey::kShields).get<int>();
    }

    /// The worth of what the claim window shows: an amount of coins, or no amount for one shield.
    static int PrizeIn(const Dump& claim) {
        // The dump must be taken while the claim window is open, because the label right after
        // "You won!" decides: a number is the amount, while the button's "Claim" in that place
        // means that no amount was shown.
        const std::string& next = *std::next(std::ranges::find(claim.labels, "You won!"));
        return next == "Claim" ? kShieldPrice : std::stoi(next);
    }
};

TEST_F(Chest, EachStoredChestSpinsTheWheelUntilTheWindowNamesTheWait) {
    Stock(2);
    // Two chests are spun and claimed; the last click on Chest finds none left, so the window
    // stays and names the wait.
    const Launch run = Play({Piece::kReachLobby, kShowChest, "dump", "click OpenBtn", kSpin,
                             "dump \n click ClaimBtn", kBackAtChest, "dump", "click Chest", kSpin,
                             "click ClaimBtn", kBackAtChest, "click Chest \n wait 1"});
    EXPECT_THAT(run.dumps[0].labels, Contains("You have 2 free chests"));
    EXPECT_THAT(run.dumps[1].windows, IsSupersetOf({"ClaimRewardCanvas", "CoinsOverlayCanvas"}));
    EXPECT_THAT(run.dumps[1].windows, Not(Contains("SpinWheelCanvas")));
    EXPECT_THAT(run.dumps[2].labels, Contains("You have 1 free chests"));
    EXPECT_THAT(run.end.labels, Contains(HasSubstr("NEXT FREE CHEST IN 29m")));
    EXPECT_THAT(run.end.windows, Not(Contains("CoinsOverlayCanvas")));
    EXPECT_EQ(Pref(PrefKey::kChests), 0);
    EXPECT_GE(Wealth(), 100);
}

TEST_F(Chest, ADoubleClickBurnsOneChestAndClaimsOnePrize) {
    Stock(3);
    const Launch run = Play({Piece::kReachLobby, kShowChest, "click OpenBtn \n click OpenBtn", kSpin,
                             "dump \n click ClaimBtn \n click ClaimBtn", kBackAtChest});
    EXPECT_EQ(Pref(PrefKey::kChests), 2);
    // A second claim that counted would make this twice the prize shown.
    EXPECT_EQ(Wealth(), PrizeIn(run.dumps[0]));
}

TEST_F(Chest, AVideoDoublesThePrizeAndASkippedOneStillGrantsIt) {
    config["ads_enabled"] = true;
    // If the window shows 50, a watched video must leave 100 and a skipped one 50. DoubleBtn is
    // clicked twice to show that the factor is applied once.
    for (const auto& [video, factor] :
         {std::pair<const char*, int>{Piece::kWatchVideo, 2}, {Piece::kSkipVideo, 1}}) {
        Stock(1);
        const Launch run = Play({Piece::kReachLobby, kShowChest, "click OpenBtn", kSpin,
                                 "dump \n click DoubleBtn \n click DoubleBtn", video, kBackAtChest});
        EXPECT_EQ(Wealth(), factor * PrizeIn(run.dumps[0]));
    }
}

TEST_F(Chest, WithNoneStoredAVideoOpensOne) {
    config["ads_enabled"] = true;
    Stock(0);
    // The skipped video leads back to the bare lobby, so the chest window has to be opened again
    // before the second try.
    const Launch run =
        Play({Piece::kReachLobby, kShowChest, "click OpenBtn", Piece::kSkipVideo, "dump", kShowChest,
              "click OpenBtn", Piece::kWatchVideo, kSpin, "click ClaimBtn", kBackAtChest});
    EXPECT_THAT(run.dumps[0].windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_GT(Wealth(), 0);
}

TEST_F(Chest, WithoutVideosItCostsItsPriceOnceAndAPlayerWhoIsShortSeesTheShop) {
    Stock(0, 450);
    // The script stops before the claim, so the coins show the price alone: 450 - 200 = 250, where
    // a second charge would leave 50.
    const Launch paid =
        Play({Piece::kReachLobby, kShowChest, "dump \n click OpenBtn \n click OpenBtn", kSpin});
    EXPECT_THAT(paid.dumps[0].labels, Contains("200"));
    EXPECT_EQ(Pref(PrefKey::kCoins), 250);

    // One coin short of the price.
    Stock(0, 199);
    const Launch declined = Play({Piece::kReachLobby, kShowChest,
                                  "click OpenBtn \n until ShopCanvas \n wait 1 \n click CloseBtn \n wait 1"});
    EXPECT_THAT(declined.end.windows, ElementsAre("LevelMapCanvas", "LobbyCanvas"));
    EXPECT_EQ(Pref(PrefKey::kCoins), 199);
}

TEST_F(Chest, ChestsReturnWhileTheGameIsClosedUpToTheirMaximum) {
    Stock(0);
    Play(Piece::kReachLobby);
    StayAway(65 * 60);
    EXPECT_THAT(Play({Piece::kReachLobby, kShowChest}).end.labels, Contains("You have 2 free chests"));
    // A whole day adds just one chest to the two that 65 minutes brought: three is the maximum.
    StayAway(24 * 3600);
    EXPECT_THAT(Play({Piece::kReachLobby, kShowChest}).end.labels, Contains("You have 3 free chests"));
}

}  // namespace
