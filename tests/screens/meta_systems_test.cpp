/*
 * Runs the refill, powerup, level-up and star systems inside a started game and checks their
 * counters and events. A test starts a session first, because the systems are then reached through
 * Instance(). RunSeconds lets game time pass, while a closed app is imitated by replacing the
 * component and shifting the wall clock.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "screens/meta/game_powerups_system.h"
#include "screens/meta/game_regen_system.h"
#include "screens/meta/level_up_system.h"
#include "screens/meta/stars_system.h"
#include "support/level_test.h"

namespace {

using testing::ElementsAre;

using MetaSystems = LevelTest;

/// Ends the system and wakes a new one that many seconds later, as a restart of the app does.
GameRegenSystem& RestartRegen(double closedSec) {
    // The frame lets the old component go before the time away begins, so it cannot react to the
    // shifted clock.
    GameRegenSystem::Instance().DestroyComponent();
    RunFrames(1);
    Time::ShiftWallClock(closedSec);
    return Scene::Create("Regen").Add<GameRegenSystem>();
}

TEST_F(MetaSystems, AFullCounterSavesNoTimeAndASecondSpendDoesNotRestartTheWait) {
    StartWithoutWindows({{"lives_regen_hours", 10.0 / 3600}});
    RegenItem& lives = GameRegenSystem::Instance().Lives();
    Time::SetScale(0);
    RunSeconds(15);
    EXPECT_EQ(lives.TimeToNextRegenStr(), "MAX");
    // A life takes 10 seconds. The second spend comes 8 seconds into the wait and the check 3.5
    // later, at 11.5, so one life is back. A restarted wait would stand at 3.5, and time saved
    // while full would have paid a life at once.
    lives.Value.Add(-1);
    RunSeconds(8);
    lives.Value.Add(-1);
    EXPECT_EQ(lives.Value.Value(), lives.MaxValue - 2);
    RunSeconds(3.5);
    EXPECT_EQ(lives.Value.Value(), lives.MaxValue - 1);
}

TEST_F(MetaSystems, TimeAwayIsPaidOutOneUnitASecondWhereItCounts) {
    StartWithoutWindows({{"lives_regen_hours", 0.5},
                         {"lives_initial", 0},
                         {"chests_initial", 0},
                         {"chests_offline_regen", false}});
    RunSeconds(2);
    // 100 minutes hold three periods of 30 with 10 left over: two units are there at once, the
    // third follows within 3 seconds, and 20 minutes remain. Chests stay at 0 because their
    // offline refill is off.
    GameRegenSystem& regen = RestartRegen(100 * 60);
    EXPECT_EQ(regen.Lives().Value.Value(), 2) << "the catch-up and the first step";
    RunSeconds(3);
    EXPECT_EQ(regen.Lives().Value.Value(), 3);
    EXPECT_NEAR(regen.Lives().TimeToNextRegenSec(), 20 * 60, 10);
    EXPECT_EQ(regen.Chests().Value.Value(), 0);

    EXPECT_NEAR(RestartRegen(-600).Lives().TimeToNextRegenSec(), 30 * 60, 10) << "a clock set back";
    EXPECT_THROW(GameRegenSystem::Instance().Get("gems"), std::out_of_range);
}

TEST_F(MetaSystems, ASecondActivationSpendsAUnitButDoesNotExtendTheEffect) {
    Play(",p,f,g");
    GamePowerupsSystem& powerups = GamePowerupsSystem::Instance();
    std::string events;
    powerups.OnPowerupActivated.Subscribe(*this, [&](PowerupType) { events += '+'; });
    powerups.OnPowerupDeactivated.Subscribe(*this, [&](PowerupType) { events += '-'; });
    EXPECT_FALSE(powerups.TryActivatePowerup(PowerupType::Shield));

    powerups.AddPowerup(PowerupType::Shield, 2);
    // The second use comes 14.9 seconds into the first. The shield is still up at 29.8 and gone by
    // 30.2, and the single '-' shows one shared ending.
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(powerups.TryActivatePowerup(PowerupType::Shield));
        RunSeconds(14.9);
    }
    EXPECT_TRUE(Player().shieldActive());
    RunSeconds(0.4);
    EXPECT_FALSE(Player().shieldActive());
    EXPECT_EQ(events, "++-");
    EXPECT_EQ(powerups.Shield().Amount.Value(), 0);
}

TEST_F(MetaSystems, AnEndedEffectsTimerDoesNotCutTheNextOneShort) {
    Play(",p,f,g");
    GamePowerupsSystem& powerups = GamePowerupsSystem::Instance();
    EXPECT_THROW(powerups.Freeze(), std::out_of_range);
    TheGame().AddPowerups();
    TheGame().AddPowerups();
    // At the check the second freeze is 20 seconds old and the first would be 40, so a timer left
    // over from the first could have woken the enemies.
    for (int use = 0; use < 2; ++use) {
        powerups.DeactivateAnyPowerups();
        powerups.TryActivatePowerup(PowerupType::Freeze);
        RunSeconds(20);
    }
    EXPECT_FALSE(TheGame().EnemiesActive());
}

TEST_F(MetaSystems, ThePlayerGainsOneLevelEachTimeAThresholdIsExceeded) {
    StartWithoutWindows();
    LevelUpSystem& levelUp = LevelUpSystem::Instance();
    EXPECT_FALSE(levelUp.AddScore(1000));
    // The total of 5000 covers more than one level, but a call grants just one. The ratio
    // therefore runs past 1, and adding 0 collects the next level.
    EXPECT_TRUE(levelUp.AddScore(4000));
    EXPECT_EQ(levelUp.Level.Value(), 2);
    EXPECT_NEAR(levelUp.ProgressRatio(), 2.67, 0.01);
    EXPECT_TRUE(levelUp.AddScore(0));
    EXPECT_EQ(levelUp.NextLevelScore.Value(), 4500);
}

TEST_F(MetaSystems, ProgressEarnsOneStarAtATime) {
    StartWithoutWindows();
    StarsSystem& stars = StarsSystem::Instance();
    std::vector<float> progress;
    stars.OnCurrProgressToStarsChanged.Subscribe(*this, [&](float value) { progress.push_back(value); });
    stars.Clear();
    stars.ProgressStepsToStars = {1, 2};
    stars.Clear();
    // Five steps pass both thresholds, yet one star is given. Listeners hear the running total, so
    // adding 0 reports 5 again.
    stars.ProgressMade(5);
    EXPECT_EQ(stars.CurrStarsCollectedInLevel, 1);
    stars.ProgressMade(0);
    stars.ProgressMade(1);
    EXPECT_EQ(stars.CurrStarsCollectedInLevel, 2);
    EXPECT_THAT(progress, ElementsAre(0, 5, 5, 6));
}

}  // namespace
