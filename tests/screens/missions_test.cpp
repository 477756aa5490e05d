/*
 * Plays a small level and checks how missions progress, pay, get replaced, are saved and appear in
 * their window. Three slots hold the active missions; claiming a finished one puts the next
 * mission in its slot, or leaves the slot empty when none is left. Progress comes from game
 * events, either raised directly on GameManager or caused by real play, and saved progress is read
 * back from storage.
 */
#include <string>
#include <vector>

#include "driver/actions.h"
#include "engine/canvas/canvas_query.h"
#include "engine/engine.h"
#include "foundation/edition/v.h"
#include "foundation/storage/storage_utils.h"
#include "gameplay/game_manager.h"
#include "screens/missions/mission_kinds.h"
#include "screens/missions/missions_system.h"
#include "screens/ui_system.h"
#include "support/level_test.h"

namespace {

using testing::ElementsAre;

class Missions : public LevelTest {
protected:
    void Begin(const Json& config = Json::object()) { Play("g\ns\nd\nd\np", config); }

    static MissionsSystem& System() { return MissionsSystem::Instance(); }
    // The slot must hold a mission: at() checks the index, but an emptied slot is a null pointer.
    static Mission& Slot(int slot) { return *System().ActiveMissions.at(slot); }

    // An empty slot yields an empty text, so positions in the list still match slot numbers.
    static std::vector<std::string> Descriptions() {
        std::vector<std::string> texts;
        for (const MissionPtr& mission : System().ActiveMissions) {
            texts.push_back(mission ? mission->Description() : "");
        }
        return texts;
    }

    static void FinishAndClaim(int slot) {
        Slot(slot).SetProgress(Slot(slot).Target);
        System().ClaimReward(Slot(slot));
    }

    // Reads the stored document and not the live mission, so progress that has not been saved yet
    // does not show here.
    static int SavedProgress(int slot) {
        return StorageUtils::LoadBinaryDocument("activeMissions").value().at(slot).at("_progress");
    }
};

TEST_F(Missions, PayInOrderOfRewardUntilAllLaddersAreClimbed) {
    Begin({{"tutorial", true}, {"economy_mult", 2.0}});
    EXPECT_THAT(Descriptions(), ElementsAre("finish level 2", "Collect 500 leaves", "spin wheel 3 times"));

    std::vector<std::string> replacements;
    for (int claim = 0; claim < 5; ++claim) {
        FinishAndClaim(1);
        replacements.push_back(Slot(1).Description());
    }
    EXPECT_THAT(replacements,
                ElementsAre("finish level 5 without dying", "collect all leaves 2 times", "Collect 5 stars",
                            "Collect 1000 leaves", "collect all leaves 3 times"));

    // Counting starts at 5 for the claims made above. A slot is drained until its pointer is null,
    // which is how the end of the ladders shows. The 26 claims pay 6 times 50 and 20 times 100,
    // 2300 coins in all.
    int claims = 5;
    for (int slot = 0; slot < 3; ++slot) {
        for (; System().ActiveMissions[slot]; ++claims) FinishAndClaim(slot);
    }
    EXPECT_EQ(claims, 26);
    EXPECT_EQ(V::State().Coins.Value(), 6 * 50 + 20 * 100);
    EXPECT_EQ(System().NumClaimableMissions.Value(), 0);

    UISystem::Instance().ShowMissions().Forget();
    Actions::Until("All missions done!", 1);
    EXPECT_FALSE(CanvasQuery::Find("ClaimBtn"));
}

TEST_F(Missions, ALevelMissionWantsItsOwnLevelWonWithoutARevive) {
    Begin();
    ASSERT_EQ(Slot(2).Description(), "finish level 5 without dying");
    // Level 4 is the wrong level, and the first win of level 5 comes after a revive, so neither
    // counts. Of the two valid wins below, the second adds nothing because progress stops at the
    // target of 1.
    GameManager::Instance().OnLevelWon.Raise(4);
    TheGame().ReviveUsedInCurrentLevel = true;
    GameManager::Instance().OnLevelWon.Raise(5);
    EXPECT_FALSE(Slot(2).Completed());

    TheGame().ReviveUsedInCurrentLevel = false;
    GameManager::Instance().OnLevelWon.Raise(5);
    GameManager::Instance().OnLevelWon.Raise(5);
    EXPECT_EQ(Slot(2).Progress(), 1);
    EXPECT_EQ(System().NumClaimableMissions.Value(), 1);
}

TEST_F(Missions, CountDotsStarsAndCleanSweepsOnlyWhileActive) {
    Begin();
    // These two claims bring the clean-sweep and star missions into slots 1 and 2, where the dash
    // can advance them.
    FinishAndClaim(1);
    FinishAndClaim(2);
    ASSERT_THAT(Descriptions(),
                ElementsAre("Collect 500 leaves", "collect all leaves 2 times", "Collect 5 stars"));
    // A win raised without any leaves collected is no clean sweep. The dash below gives two
    // leaves, one sweep and one star.
    GameManager::Instance().OnLevelWon.Raise(1);
    EXPECT_EQ(Slot(1).Progress(), 0);

    Dash(Key::Up);
    RunSeconds(3);
    EXPECT_THAT((std::vector{SavedProgress(0), SavedProgress(1), SavedProgress(2)}), ElementsAre(2, 1, 1));

    // Opening a chest advances a wheel mission, but none is active yet. The one that arrives with
    // the next claim must start from 0.
    GameManager::Instance().ChestOpen();
    FinishAndClaim(0);
    EXPECT_EQ(Slot(0).Description(), "spin wheel 5 times");
    EXPECT_EQ(Slot(0).Progress(), 0);
}

TEST_F(Missions, AreSavedOnPauseLossAndCompletion) {
    Begin();
    GameManager::Instance().ChestOpen();
    Engine::SetPaused(true);
    EXPECT_EQ(SavedProgress(1), 1);
    Engine::SetPaused(false);

    GameManager::Instance().ChestOpen();
    GameManager::Instance().OnLevelLost.Raise(1);
    EXPECT_EQ(SavedProgress(1), 2);

    // The third chest reaches the target of 3, and completion saves by itself, with no pause or
    // loss.
    GameManager::Instance().ChestOpen();
    EXPECT_EQ(SavedProgress(1), 3);
}

TEST_F(Missions, ARowFollowsOnlyItsPresentMissionHoweverOftenTheWindowOpens) {
    Begin();
    // This copy still reaches the mission after the claim has replaced it in the slot, so its
    // listeners can be checked at the end.
    const MissionPtr first = System().ActiveMissions[2];
    for (int opening = 0; opening < 2; ++opening) {
        UISystem::Instance().ShowMissions().Forget();
        RunSeconds(1);
        Actions::Click("CloseBtn");
        RunSeconds(1);
    }
    UISystem::Instance().ShowMissions().Forget();
    RunSeconds(1);
    // Progress of 7 is held at the target, hence 1/1. After the claim the row shows the new
    // mission at 0/2 and has let go of the old one, even though the window was opened three times.
    first->SetProgress(7);
    EXPECT_TRUE(CanvasQuery::Find("1/1"));

    Actions::Click("claim");
    EXPECT_TRUE(CanvasQuery::Find("0/2"));
    EXPECT_FALSE(first->OnProgress.HasListeners());
}

TEST_F(Missions, NonsenseInAStoredMissionIsRefused) {
    Begin();
    const Json sound = Slot(2).ToJson();
    EXPECT_EQ(MissionFromJson(sound)->Description(), "finish level 5 without dying");
    // Each entry overwrites one key of a mission that was just shown to load, so the refusal comes
    // from that key alone. Progress of 2, for instance, lies above the target of 1.
    for (const Json& damage : {Json{{"Kind", 9}}, Json{{"_progress", -1}}, Json{{"_progress", 2}},
                               Json{{"_rewards", Json::array()}}, Json{{"Target", "one"}}}) {
        Json damaged = sound;
        damaged.update(damage);
        EXPECT_ANY_THROW(MissionFromJson(damaged)) << damage;
    }
}

}  // namespace
