/*
 * Checks the score, rank, lives, currency and base game systems by changing their values and
 * reading what they report. Add puts a system on a fresh object and runs frames, so that it has
 * started before the test drives it. The ranks are set up by hand instead, since they need their
 * list before they wake.
 */
#include <vector>

#include "engine/scene/scene.h"
#include "platform/preferences.h"
#include "screens/kit/currency_system.h"
#include "screens/kit/game_system.h"
#include "screens/kit/lives_system.h"
#include "screens/kit/rank_up_system.h"
#include "screens/kit/reserved_systems.h"
#include "screens/kit/score_system.h"
#include "screens/kit/skins_system.h"
#include "screens/meta/stars_system.h"
#include "support/level_test.h"

namespace {

using testing::ElementsAre;

class CasualKit : public LevelTest {
protected:
    template <class T>
    T& Add() {
        T& system = Scene::Create("Kit").Add<T>();
        RunFrames();
        return system;
    }
};

TEST_F(CasualKit, ScoreKeepsItsBestAndATotalThatStartsFromTheStoredScore) {
    StartWithoutWindows();
    // Stored before Add, so that the system starts from these values.
    Preferences::SetInt("game.score.curr", 10);
    Preferences::SetInt("game.score.best", 30);
    Preferences::SetInt("game.score.total", 100);
    auto& score = Add<ScoreSystem>();

    score.Score.SetValue(30);
    EXPECT_FALSE(score.Score_RecordBroken.Value());
    score.Score.SetValue(40);
    EXPECT_TRUE(score.Score_RecordBroken.Value());
    // The total moves with the score: going from 10 to 40 adds 30 to the stored 100. The reset
    // then takes off the 40, which leaves 90.
    EXPECT_EQ(score.Score_Total.Value(), 130);

    score.Reset();
    EXPECT_FALSE(score.Score_RecordBroken.Value());
    EXPECT_EQ(score.Score_Best.Value(), 40);
    EXPECT_EQ(score.Score_Total.Value(), 90);
}

TEST_F(CasualKit, RanksFollowTheStarsAtOnceOrPointByPoint) {
    Play("g\np");
    StarsSystem::Instance().GrantBonusStars(25);
    GameObject& object = Scene::Create("Ranks");
    // The object stays inactive until Items is filled, so that the system wakes with its ranks in
    // place.
    object.SetActive(false);
    auto& ranks = object.Add<RankUpSystem>();
    ranks.Items = {{"Tin", {}, 10}, {"Silver", {}, 20}, {"Gold", {}, 30}};
    object.SetActive(true);
    RunFrames();
    EXPECT_EQ(ranks.RankItemSo().Name, "Silver");
    // Each rank's number comes on top of the ranks below it: 25 stars cover Tin's 10 and 15 of
    // Silver's 20, hence 0.75.
    EXPECT_FLOAT_EQ(ranks.RankProgress(), 0.75f);

    StarsSystem::Instance().GrantBonusStars(100);
    // With true, a call counts one star further, however many were granted. At 29 stars the
    // progress is 19 / 20, and the 30th completes Silver.
    for (int point = 26; point < 30; ++point) EXPECT_FALSE(ranks.CheckRankedUp(true));
    EXPECT_FLOAT_EQ(ranks.RankProgressIncremental(), 0.95f);
    EXPECT_TRUE(ranks.CheckRankedUp(true));
    EXPECT_FALSE(ranks.CheckRankedUp());
    EXPECT_TRUE(ranks.IsMaxRankReached());
}

TEST_F(CasualKit, LivesAndCurrencyReportTheirNewCounts) {
    StartWithoutWindows();
    std::vector<int> counts;
    const auto record = [&](int count) { counts.push_back(count); };
    Add<LivesSystem>().LivesChanged.Subscribe(*this, record);
    Add<CurrencySystem>().OnCoinsUpdated.Subscribe(*this, record);

    LivesSystem::Instance().LoseOneLife();
    LivesSystem::Instance().AddLives(3);
    CurrencySystem::Instance().AddCoins(20);
    CurrencySystem::Instance().AddCoins(5);
    // Lives go from 5 to 4 to 7, and coins from 0 to 20 to 25. Subscribing adds no count of its
    // own.
    EXPECT_THAT(counts, ElementsAre(4, 7, 20, 25));
}

TEST_F(CasualKit, AGameSystemRunsItsHooksInOrder) {
    struct Probe : GameSystem<Probe> {
        std::string calls;
        void AwakeInit() override { calls += "awake "; }
        Task<> StartInit() override {
            calls += "start ";
            co_return;
        }
        void Virtual_PlayerWon() override { calls += "won"; }
    };
    StartWithoutWindows();
    auto& probe = Add<Probe>();
    // The hook waits for nothing, so the task is already done on return.
    EXPECT_TRUE(probe.Base_PlayerWon().IsDone());
    EXPECT_EQ(probe.calls, "awake start won");
}

}  // namespace
