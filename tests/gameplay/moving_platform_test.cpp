/*
 * Plays small levels with moving platforms and checks where a group stops, how it carries the
 * player and when the ride ends. Leader and RunToNextStop follow a group from stop to stop, while
 * the wall tilemap and the shared Unit::cellToUnitDict show whether each unit still holds its own
 * cell. A random run at length looks for damage that the planned cases miss.
 */
#include "gameplay/items/moving_platform.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "support/level_test.h"

namespace {

class MovingPlatformTest : public LevelTest {
protected:
    // Whichever platform is found first, its Parent stands for the group. Nothing is checked for
    // null, so the level must contain a sideways or upright platform.
    static MovingPlatform& Leader() { return *Scene::FindFirst<MovingPlatform>()->Parent; }
    // Waiting for the start first matters: a platform resting at its last stop would otherwise
    // count as having arrived.
    static bool RunToNextStop() {
        return RunUntil([] { return Leader().isMoving(); }) && RunUntil([] { return !Leader().isMoving(); });
    }
    static int CountWalls() {
        int walls = 0;
        TilesManager::IterateTilemap(*TilesManager::Instance().CurrWallsTilemap,
                                     [&](Cell, const Tile* tile) { walls += TilesManager::IsWall(tile); });
        return walls;
    }
};

TEST_F(MovingPlatformTest, AGroupShuttlesAsOneBetweenObstacles) {
    Play(
        "f,m>,m>,f,f,f,f,f\n"
        "p,f,m>,f,f,f,b,f\n");
    // The lower platform starts at x = 2 and is stopped at x = 5 by the bubble at 6, so the leader
    // goes three cells, from 1 to 4. On the way back the player at x = 0 stops the lower one at 1,
    // and the leader ends at 0.
    for (const int expectedX : {4, 0, 4}) {
        ASSERT_TRUE(RunToNextStop());
        EXPECT_EQ(Leader().currCell(), Cell(expectedX, 0));
        EXPECT_TRUE(TilesManager::IsMovingPlatform(WallAt({expectedX + 1, -1})));
        // Three platforms and the player: a stale or lost entry would change the count.
        EXPECT_EQ(Unit::cellToUnitDict.size(), 4u);
    }
}

TEST_F(MovingPlatformTest, AStandingPlayerIsAnObstacle) {
    Play("m>,f,f,p,f\n");
    ASSERT_TRUE(RunToNextStop());
    EXPECT_EQ(Leader().currCell(), Cell(2, 0));
    EXPECT_FALSE(Player().isPaired());
}

TEST_F(MovingPlatformTest, CarriesThePlayerOverDotsToAnExit) {
    Play(
        "m>,f,f,f,f,f\n"
        "f,d,d,d\n"
        "p, , ,g\n");
    // The player stops at (0, -1), right below the platform, and that contact starts the ride.
    Dash(Key::Up);
    ASSERT_TRUE(Player().isPaired());
    // A key towards the platform must not end the ride.
    Press(Key::Up);
    ASSERT_TRUE(RunToNextStop());
    EXPECT_EQ(Leader().currCell(), Cell(3, 0)) << "The rider's wall stops the platform";
    EXPECT_EQ(TheGame().dotsCollectedInLevel, 3);

    // The ride ended above the goal at (3, -2), so leaving downwards wins the level.
    Dash(Key::Down);
    EXPECT_FALSE(Player().isPaired());
    EXPECT_EQ(TheGame().max_unlocked_level_idx.Value(), 1);
}

TEST_F(MovingPlatformTest, APushedPlayerCanLeaveSideways) {
    Play(
        "m>,f,f,f,f,f,p\n"
        "f,f,f,f,f,f,f\n");
    Dash(Key::Left);
    RunSeconds(0.5);
    ASSERT_TRUE(Player().isPaired());
    Dash(Key::Down);
    EXPECT_FALSE(Player().isPaired());
    EXPECT_EQ(Player().currCell().y, -1);
}

TEST_F(MovingPlatformTest, ARiderCarriedIntoAPortalLeavesThePlatform) {
    Play(
        "m>,f,f,f, ,f\n"
        "f,f,T1,f, ,T1\n"
        "p\n");
    // The rider is carried along y = -1 into the portal at x = 2 and comes out at x = 5, where the
    // platform cannot follow.
    Dash(Key::Up);
    RunSeconds(3);
    EXPECT_FALSE(Player().isPaired());
    EXPECT_EQ(Player().currCell().x, 5);
}

TEST_F(MovingPlatformTest, ARideEndsWithItsLevel) {
    Play("m>,f,f,f,f,f,p\n");
    Dash(Key::Left);
    ASSERT_TRUE(Player().isPaired());
    // A rider goes by another unitID, so after the restart the player must have given it up again.
    const int borrowedId = Player().unitID;
    Press(Key::R);
    EXPECT_FALSE(Player().isPaired());
    EXPECT_NE(Player().unitID, borrowedId);
    RunSeconds(2);
    EXPECT_EQ(Player().currCell(), Cell(6, 0));
}

TEST_F(MovingPlatformTest, RandomPlayNeverDamagesTheMaze) {
    Play(
        "f,f,f,f,f,f,f,f,f\n"
        "f,m>,m>,f,f,f,f,f,f\n"
        "f,f,f, ,f,f,f,f,f\n"
        "f, ,f,f,f,f,m^, ,f\n"
        "f,f,f,f,f,f,m^,m^,f\n"
        "p,f,m>,f,f,f,f,f,f\n");
    const int walls = CountWalls();
    int rides = 0;
    for (int move = 0; move < 1500; ++move) {
        // The upper bound is exclusive, which keeps the index within the four keys.
        Press(std::array{Key::Up, Key::Down, Key::Left, Key::Right}[Random::Range(0, 4)]);
        // Anything from 0 to 29 frames, so keys also arrive in the middle of dashes and rides.
        RunFrames(Random::Range(0, 30));
        rides += Player().isPaired();
        ASSERT_EQ(CountWalls(), walls) << "after move " << move;
        ASSERT_TRUE(TilesManager::Instance().CurrFloorTilemap->HasTile(Player().currCell()));
        ASSERT_THAT(TakeLoggedExceptions(), testing::IsEmpty()) << "after move " << move;
    }
    // Counts the moves that ended on a platform. Without enough of them the checks above would
    // have proved little about riding.
    EXPECT_GT(rides, 50);
}

TEST_F(MovingPlatformTest, BothSidewaysCodesJoinIntoOneGroupThatMovesWithoutComplaint) {
    Play(
        "m<,m>,m<,f,f,f\n"
        "f,f,f,f,f,f\n"
        "p\n");
    std::string log;
    // Declared after the string, so it is destroyed first and the subscription ends before its
    // target is gone.
    const Lifetime listening;
    Log::OnMessage().Subscribe(listening, [&](Log::Level, const std::string& line) { log += line; });
    Dash(Key::Up);
    for (const int expectedX : {3, 0}) {
        ASSERT_TRUE(RunToNextStop());
        EXPECT_EQ(Player().currCell(), Cell(expectedX, -1));
        EXPECT_EQ(Unit::cellToUnitDict.size(), 4u);
    }
    // Emptying the log here lets the next check see just the lines of the conflict staged below.
    EXPECT_THAT(std::exchange(log, {}), testing::Not(testing::HasSubstr("SetCurrentCell")));

    Player().ExitPairedMode();
    // Puts the player's marker on the cell that the leader still regards as its own. The leader's
    // clearing must then leave that marker in place.
    Player().SetCurrentCell(Leader().currCell());
    Leader().ClearCurrentCell();
    EXPECT_THAT(log, testing::HasSubstr("refusing to delete")) << "A real conflict is still reported";
    EXPECT_TRUE(TilesManager::IsPlayer(WallAt(Leader().currCell())));
}

TEST_F(MovingPlatformTest, ALiftCarriesThePlayerUpToTheGoal) {
    Play(
        " ,g,f\n"
        " ,f,f\n"
        " ,f,f\n"
        "p,f,m^\n");
    // The player stops at (1, -3) beside the lift and rises with it to the goal at (1, 0).
    Dash(Key::Right);
    ASSERT_TRUE(Player().isPaired());
    EXPECT_TRUE(RunUntil([] { return TheGame().max_unlocked_level_idx.Value() == 1; }));
    EXPECT_FALSE(Player().isPaired());
}

}  // namespace
