/*
 * Follows the game from level to level: outcomes, saved progress, pickups, powerups, prices and
 * themes. Stored preferences and record files have to be written after the engine starts but
 * before Play, because the game picks them up as it starts. Settings that steer the building of a
 * level take effect at the next reload, which is why tests change them and then press R. Level
 * indices in the preferences partly count from zero, while the numbers shown to the player count
 * from one.
 */
#include <cmath>
#include <filesystem>

#include "config/rc_base.h"
#include "engine/audio/audio_source.h"
#include "foundation/edition/v.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/binary_format.h"
#include "foundation/storage/storage_utils.h"
#include "gameplay/game_manager.h"
#include "gameplay/themes/theme_utils.h"
#include "gameplay/themes/tiles_tester.h"
#include "platform/preferences.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/stars_system.h"
#include "services/audio/audio_system.h"
#include "support/level_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// To the right lie two dots and a star, and then the goal below; to the left, spikes. A second way down
/// reaches the goal with nothing.
constexpr char kTwoLevels[] = "L\n,ew,p,d,s,d\n,,f,,,f\n,,f,f,f,g\nL\n,p,f,g";

class GameTest : public LevelTest {
protected:
    static void AwaitLevel(int number) {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its next line.
        ASSERT_TRUE(
            RunUntil([number] { return Player().IsAlive() && TheGame().PrettyLevelNum() == number; }));
    }

    static void Activate(PowerupType type) {
        TheGame().AddPowerups();
        GamePowerupsSystem::Instance().AddPowerup(type);
        ASSERT_TRUE(GamePowerupsSystem::Instance().TryActivatePowerup(type));
    }

    /// From now on, notes a win as the level's number and a loss as its negative.
    void NoteOutcomes() {
        // Wins and losses share one list so that their order can be checked too. Anything that
        // happened before the subscription is missing from it.
        GameManager::Instance().OnLevelWon.Subscribe(*this, [this](int level) { outcomes.push_back(level); });
        GameManager::Instance().OnLevelLost.Subscribe(*this,
                                                      [this](int level) { outcomes.push_back(-level); });
    }

    std::vector<int> outcomes;
};

TEST_F(GameTest, WithoutWindowsLevelsPlayBackToBackAndWinsAreSaved) {
    Play(kTwoLevels);
    NoteOutcomes();
    Dash(Key::Left);
    ASSERT_FALSE(Player().IsAlive());
    AwaitLevel(1);
    // Right takes both dots and the star, and down ends at the goal. The spikes before it only
    // restarted level 1, so a single record is saved.
    Dash({Key::Right, Key::Down});
    AwaitLevel(2);
    EXPECT_THAT(StorageUtils::LoadBinary<std::vector<LevelData>>("level_data_list").value(),
                ElementsAre(LevelData{1, 1, 2, 2, true, false}));

    Dash(Key::Right);
    // There is no third level, so winning the last one brings it back.
    AwaitLevel(2);
    EXPECT_THAT(outcomes, ElementsAre(-1, 1, 2));
    EXPECT_EQ(Preferences::GetInt("game.game.max_unlocked_level_num"), 2);
}

TEST_F(GameTest, AWorseWinKeepsTheBestCountsAndUnlocksNothing) {
    StartEngine();
    Preferences::SetInt("game.game.max_unlocked_level_num", 5);
    Play(kTwoLevels);
    TheGame().CurrentLevelData() = {1, 3, 2, 9, true, true};
    // This way down collects nothing. The best counts 3 and 2 survive, while the fourth value is
    // replaced by the level's real 2 dots and the fifth becomes false.
    Dash({Key::Down, Key::Right});
    EXPECT_EQ(TheGame().CurrentLevelData(), (LevelData{1, 3, 2, 2, false, true}));
    // The stored 5 counts from zero, so the player sees 6. Winning level 1 must not lower it.
    EXPECT_EQ(TheGame().PrettyMaxUnlockedLevelNum(), 6);
}

TEST_F(GameTest, AReturningPlayerFindsTheirLevelAndRecords) {
    StartEngine();
    Preferences::SetInt("game.game.curr_level_num", 1);
    folder.Write("data/files/level_data_list.vusk_binary",
                 BinaryFormat::Encode(std::vector{LevelData{1, 2, 7, 9, false, true}}));
    Play(kTwoLevels);
    // Index 1 names the second level. The record of the first, with its 7 dots, comes from the
    // file written above.
    EXPECT_EQ(InfraState::Instance().ActiveLevelSetLevelNum.Value(), 2);
    EXPECT_EQ(TheGame().GetLevelDataForPrettyLevelNum(1).DotsCollected, 7);
}

TEST_F(GameTest, DamagedRecordsAreKeptAsideAndAStrayIndexIsClamped) {
    StartEngine();
    Preferences::SetInt("game.game.curr_level_num", 77);
    folder.Write("data/files/level_data_list.vusk_binary", "damaged");
    Play(kTwoLevels);
    // Index 77 falls back to the last level, whose record is blank because the damaged file yields
    // none.
    EXPECT_EQ(TheGame().CurrentLevelData(), LevelData{2});
    TheGame().SaveLevelData();
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(StorageUtils::DataPath()),
                                    [](const auto& file) {
                                        return file.path().filename().string().starts_with("level_data_list");
                                    }),
              2);
}

TEST_F(GameTest, NoStoredNumberNamesALevelBeyondTheSheet) {
    StartEngine();
    Preferences::SetInt("game.game.curr_level_num", 99);
    Preferences::SetInt("game.last_active_level_set_level_num", 50);  // left by a longer sheet
    Play(kTwoLevels);
    // The two-level sheet clamps this index to 1, as it counts from zero. The other three keys
    // count from one and become 2.
    EXPECT_EQ(Preferences::GetInt("game.game.curr_level_num"), 1);
    for (const char* key :
         {"game.last_active_level_set_level_num", "game.last_active_level", "game.max_played_level"}) {
        EXPECT_EQ(Preferences::GetInt(key), 2) << key;
    }
}

TEST_F(GameTest, AnEndingWhoseLevelHasClosedIsDropped) {
    Play(kTwoLevels);
    NoteOutcomes();
    for (const Key ending : {Key::L, Key::W}) {
        Press(ending);
        // The reload comes before the ending has been announced. In the two seconds that follow,
        // the old ending must neither stop the new level nor be reported.
        Press(Key::R);
        RunSeconds(2);
        EXPECT_TRUE(TheGame().IsRunning);
    }
    EXPECT_THAT(outcomes, testing::IsEmpty());
}

TEST_F(GameTest, EnemiesWaitAfterTheFirstMoveOfEachLife) {
    Play(kTwoLevels);
    for (int life = 0; life < 2; ++life) {
        RunSeconds(3);
        EXPECT_FALSE(TheGame().EnemiesActiveWithLevelStartDelay());
        Press(Key::Right);
        // The wait after the first move is about two seconds: 1.8 is too early, and 2.1 is enough.
        // The three idle seconds before the move must not count towards it.
        RunSeconds(1.8);
        EXPECT_FALSE(TheGame().EnemiesActiveWithLevelStartDelay());
        RunSeconds(0.3);
        EXPECT_TRUE(TheGame().EnemiesActiveWithLevelStartDelay());
        TheGame().Revive();
    }
    // Revive is called directly, without asking whether any are left, so two calls bring the count
    // down to -1.
    EXPECT_EQ(TheGame().RevivesLeft, -1);
}

TEST_F(GameTest, PickupsAreCountedAndPaid) {
    Play(",p,d,b,s,d,f\n,,,,,,g");
    TilesManager::Instance().DotToCoinProbability = 1;
    TheGame().ActivateDoubleCoin();
    // The probability applies when the level is built, so the reload turns both dots into coins.
    Press(Key::R);
    AwaitLevel(1);
    int counted = 0;
    TheGame().OnDotCollected.Subscribe(*this, [&] { ++counted; });
    const int coins = V::State().Coins.Value();
    Dash(Key::Right);
    EXPECT_EQ(counted, 2);
    // Two coins, each paid twice. They still count as dots collected.
    EXPECT_EQ(V::State().Coins.Value(), coins + 4);
    EXPECT_EQ(StarsSystem::Instance().CurrStarsCollectedInLevel, 1);
    EXPECT_FALSE(TheGame().ItemAt({2, 0}));
}

TEST_F(GameTest, QuickDotsRiseInPitchWithoutLimitButABubbleIsCapped) {
    std::string row = ",p";
    for (int dot = 0; dot < 20; ++dot) row += ",d";
    Play(row + ",b\n" + std::string(22, ',') + "d");
    const auto pitchOf = [](const char* sound) {
        const SoundConfig& config = *AudioSystem::GetSound(sound);
        return config.playback->source->pitch;
    };
    Dash(Key::Right);
    // Read before the next dot is picked up, because that sets the pitch of the same source again.
    const float afterRun = pitchOf("item-dot");
    EXPECT_NEAR(pitchOf("item-bubble"), 2, 0.01);
    // The pause ends the run. The last dot sounds at the base pitch, so the ratio shows the 19
    // steps of 1.05, about 2.53, which is above the bubble's cap of 2.
    RunSeconds(0.3);
    Dash(Key::Down);
    EXPECT_NEAR(afterRun / pitchOf("item-dot"), std::pow(1.05, 19), 0.01);
}

TEST_F(GameTest, ATemporaryBlockerReopensUnlessThePlayerStandsOnIt) {
    Play(",p,bt,f,f\n,,,f\n,,,g");
    const Cell blocker{2, 0};
    Dash(Key::Right);
    // The blocker stays shut for about two seconds: still a wall after 1.7, open after 2.1.
    RunSeconds(1.7);
    EXPECT_TRUE(TilesManager::IsTempBlockerWall(WallAt(blocker)));
    RunSeconds(0.4);
    EXPECT_FALSE(WallAt(blocker));

    Press(Key::R);
    AwaitLevel(1);
    Dash({Key::Right, Key::Left});
    // Twice the usual time, yet the tile has to remain until the player dashes away.
    RunSeconds(4);
    EXPECT_TRUE(TilesManager::IsTempBlockerWall(WallAt(blocker)));
    Dash(Key::Right);
    EXPECT_FALSE(WallAt(blocker));
}

TEST_F(GameTest, PowerupsReachTwoCellsAndEndWithTheLevel) {
    Play(",p,f\n\n,,d,,d,d\n,,d,,,g");
    Activate(PowerupType::CoinAddict);
    Dash(Key::Right);
    // Seen from (2, 0), these lie two rows down, the second also two columns across, so diagonals
    // are within reach. The next pair is three cells away in one direction and stays unchanged.
    EXPECT_TRUE(TilesManager::IsCoin(ItemAt({2, -2})) && TilesManager::IsCoin(ItemAt({4, -2})));
    EXPECT_TRUE(TilesManager::IsDot(ItemAt({5, -2})) && TilesManager::IsDot(ItemAt({2, -3})));

    Press(Key::R);
    AwaitLevel(1);
    EXPECT_FALSE(GamePowerupsSystem::Instance().CoinAddict().Active);
    Activate(PowerupType::Magnet);
    Dash(Key::Right);
    EXPECT_FALSE(ItemAt({4, -2}));
    const GameObject* dotObject = TheGame().ItemAt({4, -2});
    EXPECT_FALSE(dotObject && dotObject->ActiveSelf());
    // The magnet has taken the dot off the map, but right after the dash it is not counted yet.
    EXPECT_EQ(TheGame().dotsCollectedInLevel, 0);
}

TEST_F(GameTest, DeveloperKeysFillUpAndAreHarmlessWithoutALevel) {
    Play(kTwoLevels);
    // The level holds two dots and one star, yet the keys bring the stars up to three.
    for (const Key key : {Key::D, Key::S, Key::D, Key::S}) Press(key);
    EXPECT_EQ(TheGame().dotsCollectedInLevel, 2);
    EXPECT_EQ(StarsSystem::Instance().CurrStarsCollectedInLevel, 3);

    TheGame().CloseLevel();
    RunFrames(1);
    NoteOutcomes();
    for (const Key key : {Key::W, Key::L, Key::F, Key::D, Key::S, Key::Right, Key::Q}) Press(key);
    RunSeconds(3);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    Press(Key::N);
    AwaitLevel(2);
}

TEST_F(GameTest, FreeChestsRunOutAfterOneBonus) {
    Play(kTwoLevels, {{"tutorial", true}, {"chests_initial", 1}});
    int opened = 0;
    // The limit of nine ends the loop even if approval were never refused.
    while (opened < 9 && GameManager::Instance().GetApprovalToOpenChest(MetaButtonMode::TextOnly).Result()) {
        ++opened;
    }
    EXPECT_EQ(opened, 3) << "the stored chest, the tutorial's and the bonus";
}

TEST_F(GameTest, CoinsAreSpentOnlyWhenThereAreEnough) {
    Play(kTwoLevels);
    V::State().Coins.SetValue(0);
    TheGame().ApplyReward({RewardType::Coins, 250});
    TheGame().ApplyReward({RewardType::Mystery, 99});
    EXPECT_TRUE(GameManager::Instance().GetApprovalToOpenChest(MetaButtonMode::Coin).Result());
    // The mystery reward adds no coins and the chest costs 200 of the 250. With 50 left, 51 is
    // just too much.
    EXPECT_FALSE(TheGame().TrySpendCoins("test", 51, false).Result());
    EXPECT_EQ(V::State().Coins.Value(), 50);
}

TEST_F(GameTest, TheEconomyRoundsHalvesToEven) {
    StartWithoutWindows({{"economy_mult", 1.25}, {"economy_modulo", 100}});
    // 200 times 1.25 is 250, or 2.5 hundreds, and the half goes to the even 2. Below, 280 becomes
    // 350, or 3.5 hundreds, which goes up to 4.
    EXPECT_EQ(ThemeUtils::ReviveCost(), 200);
    EXPECT_EQ(ThemeUtils::LivesRefillCost(), 1200);
    EXPECT_EQ(ThemeUtils::GetEconomyCoinsAmount(280), 400);
    // A modulo of zero switches the rounding off, so the plain 250 appears.
    RCBase::SetValue("economy_modulo", 0);
    EXPECT_EQ(ThemeUtils::ReviveCost(), 250);
}

TEST_F(GameTest, ANewThemeRebuildsTheLevelAroundThePlayer) {
    Play(kTwoLevels, {{"theme", "cloud"}, {"theme2", "nature"}});
    EXPECT_EQ(ThemeUtils::DotsName(), "leaves");
    Dash(Key::Right);
    RCBase::SetValue("theme", "candy");
    RunFrames(5);
    // The player had already collected this dot. The rebuild puts it back in the new theme's look
    // but leaves the player where the dash ended.
    EXPECT_EQ(ItemAt({3, 0}), TilesTester::Instance().CandyTheme->Dot.get());
    EXPECT_EQ(Player().currCell(), Cell(5, 0));
    EXPECT_FALSE(WallAt({2, 0})) << "the player's marker stayed on the start cell";
}

TEST_F(GameTest, AnUnknownThemeIsReportedOnce) {
    StartWithoutWindows({{"theme2", "plaid"}});
    RunSeconds(1);
    // Many frames pass in that second, but the bad name may be logged only once.
    EXPECT_THAT(TakeLoggedExceptions(), ElementsAre(HasSubstr("no theme 'plaid'")));
    EXPECT_FALSE(Player().IsAlive());
}

}  // namespace
