/*
 * Plays small levels drawn as text and checks when enemies move, kill, wait and disappear. Commas
 * separate the cells of a map and its rows run downwards, so the third field of the second row is
 * Cell(2, -1). A test dashes the player into position and then waits for a condition under a time
 * limit. Expecting that the player does not die also lets that whole time pass, so the order of
 * the checks is part of the timing. Key F switches the enemy freeze on and off, and R reloads the
 * level.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"
#include "gameplay/enemies/bomb_drop_enemy.h"
#include "gameplay/enemies/chaser_enemy.h"
#include "gameplay/enemies/drop_bomb.h"
#include "gameplay/enemies/expanding_enemy.h"
#include "gameplay/enemies/flood_enemy.h"
#include "gameplay/enemies/flying_enemy.h"
#include "gameplay/enemies/rotate_towards_player.h"
#include "gameplay/enemies/shooter_bullet.h"
#include "gameplay/enemies/snake_node.h"
#include "gameplay/traps/trap_wall_base.h"
#include "gameplay/units/facing.h"
#include "services/audio/audio_system.h"
#include "support/level_test.h"

namespace {

class EnemiesTest : public LevelTest {
protected:
    // Stops at the moment of death, so a positive result leaves the scene as it was then. A
    // negative one has used up all the seconds.
    static bool DiesWithin(double seconds) {
        return RunUntil([] { return !Player().IsAlive(); }, seconds);
    }
    template <class T>
    static T* Find() {
        return Scene::FindFirst<T>();
    }
    template <class T>
    static bool Appears(double seconds = 10) {
        return RunUntil([] { return Find<T>() != nullptr; }, seconds);
    }
    /// Comes before the level loop, which restarts the level when there are no windows.
    static void Revive() {
        // The death gets half a second to play out first, and the frame after the revive lets the
        // objects react.
        RunSeconds(0.5);
        TheGame().Revive();
        RunFrames(1);
    }
};

TEST_F(EnemiesTest, AFlyerPatrolsCanBePassedAndIsRemovedAfterItsKill) {
    Play(
        " , ,f\n"
        "f,<>,f,f,f,b,f\n"
        " , ,p\n");
    const FlyingEnemy& flyer = *Find<FlyingEnemy>();
    // The bubble sits in column 5, so the flyer halts in column 4 before turning.
    RunUntil([&] { return !flyer.isMoving(); });
    EXPECT_EQ(flyer.currCell(), Cell(4, -1)) << "A bubble turns it back";
    Dash(Key::Up);
    EXPECT_FALSE(DiesWithin(5)) << "The next row is safe";

    // The player waits in the row above, so a dash down while the flyer is in column 2 meets it.
    RunUntil([&] { return flyer.currCell().x == 2; });
    Dash(Key::Down);
    ASSERT_FALSE(Player().IsAlive());
    Revive();
    EXPECT_EQ(Find<FlyingEnemy>(), nullptr);
}

TEST_F(EnemiesTest, AVerticalFlyerIsHarmlessOnlyDuringAFreeze) {
    Play("f\np\n^\n");
    Press(Key::F);
    // Flyer and player share a one-cell column. Surviving here shows that the freeze disarms the
    // flyer as well as hiding it.
    EXPECT_FALSE(DiesWithin(4));
    EXPECT_FALSE(Find<FlyingEnemy>()->VisRoot->ActiveSelf());
    Press(Key::F);
    EXPECT_TRUE(DiesWithin(4));
}

TEST_F(EnemiesTest, FlyersLeaveTheirDotsBehind) {
    Play(
        " ,f\n"
        " ,f\n"
        "p,^d,<>d,f,f,f\n");
    // One flyer goes up two cells to (1, 0) and the other right three to (5, -2). Their starting
    // cells, columns 1 and 2, keep the dots that the dash then collects.
    RunUntil([] { return !Find<FlyingEnemy>()->isMoving(); });
    std::vector<Cell> ends;
    for (const auto* flyer : Scene::FindAll<FlyingEnemy>()) ends.push_back(flyer->currCell());
    EXPECT_THAT(ends, testing::UnorderedElementsAre(Cell(1, 0), Cell(5, -2)));
    Dash(Key::Right);
    EXPECT_EQ(TheGame().dotsCollectedInLevel, 2);
}

TEST_F(EnemiesTest, ShootersFireTheWayTheyFaceOnceTheLevelHasStarted) {
    Play(
        " , , ,ef/\n"
        " , , ,f\n"
        "ef>,f,f,f,f,f,ef<\n"
        " , , ,f\n"
        "p,f, ,ef^\n");
    // No shot may come before the player's first move, however long the wait.
    EXPECT_FALSE(Appears<ShooterBullet>(6));
    Dash(Key::Right);
    ASSERT_TRUE(Appears<ShooterBullet>());

    std::vector<Cell> ways;
    for (const auto* bullet : Scene::FindAll<ShooterBullet>()) ways.push_back(bullet->currMoveDir());
    EXPECT_THAT(ways, testing::UnorderedElementsAre(Direction::kUp, Direction::kDown, Direction::kLeft,
                                                    Direction::kRight));
    RunSeconds(1);
    EXPECT_EQ(Find<ShooterBullet>(), nullptr) << "Walls end them";

    // Waits for the next volley, so that the freeze has bullets in flight to remove. The check
    // after it shows that no new ones are fired.
    ASSERT_TRUE(Appears<ShooterBullet>());
    Press(Key::F);
    EXPECT_EQ(Find<ShooterBullet>(), nullptr);
    EXPECT_FALSE(Appears<ShooterBullet>(5));
}

TEST_F(EnemiesTest, ABulletKillsInItsLaneOnly) {
    Play(
        "ef>,f,f,f,f\n"
        " ,p,f,f\n");
    // The dash ends at (3, -1), directly below the lane. Seven seconds there cost nothing, but one
    // step up puts the player in the line of fire.
    Dash(Key::Right);
    EXPECT_FALSE(DiesWithin(7));
    Dash(Key::Up);
    EXPECT_TRUE(DiesWithin(3));
}

TEST_F(EnemiesTest, ASnakeCrossesItsWallsOnceAndKillsInItsLane) {
    Play(
        "sp1>1,f,f, , ,f,f\n"
        " ,p,st1,f,f,f,f\n");
    // The dash runs over the trigger in column 2 and on to column 6. Columns 3 and 4 of the
    // snake's row are blank, yet its head must come to rest in column 7, just beyond the last
    // floor cell.
    Dash(Key::Right);
    ASSERT_TRUE(Appears<SnakeNode>());
    const SnakeNode& head = *Find<SnakeNode>();
    RunUntil([&] { return !head.isMoving(); });
    EXPECT_EQ(head.currCell(), Cell(7, 0));
    EXPECT_TRUE(Player().IsAlive());
    Dash(Key::Up);
    // The limit is this short because the body already lies in the lane: stepping in kills at
    // once, without waiting for a snake to arrive.
    EXPECT_TRUE(DiesWithin(0.2));

    Revive();
    Dash(Key::Left);
    RunSeconds(7);
    EXPECT_EQ(Find<SnakeNode>(), nullptr);
}

TEST_F(EnemiesTest, TheCrawlSoundEndsWithTheLevel) {
    Play(
        "sp1>,f,f,f,f,f,f\n"
        " ,p,st1\n");
    Dash(Key::Right);
    ASSERT_TRUE(Appears<SnakeNode>());
    const auto isSounding = [] {
        // The source is fetched anew for each question and may be gone once the level has closed,
        // which counts as silence.
        const Ref<AudioSource> source = AudioSystem::GetSound("snake-loop")->playback->source;
        return source && source->IsPlaying();
    };
    EXPECT_TRUE(isSounding());
    TheGame().CloseLevel();
    RunFrames(2);
    EXPECT_FALSE(isSounding());
}

constexpr char kChase[] =
    "f,f,f,f,f\n"
    "f, , , ,f\n"
    "ect1, , , ,f\n"
    "p, , , ,f\n"
    "ecp1, , , ,f,f,g\n";

TEST_F(EnemiesTest, AChaserFollowsTheTurnsAndStartsOverAfterARevive) {
    Play(kChase);
    // The chaser stands right below the player but sleeps until the trigger above is crossed.
    EXPECT_FALSE(DiesWithin(2));
    Dash({Key::Up, Key::Right, Key::Down});
    ASSERT_TRUE(DiesWithin(5));
    const ChaserEnemy& chaser = *Find<ChaserEnemy>();
    // The route goes over the top and down to (4, -4). The chaser catches up from the cell above,
    // so it followed the turns instead of cutting across.
    EXPECT_EQ(chaser.currCell(), Cell(4, -3));

    Revive();
    EXPECT_EQ(chaser.currCell(), Cell(0, -4));
    EXPECT_TRUE(DiesWithin(5));
}

TEST_F(EnemiesTest, AChaserIsHarmlessAsleepAndVanishesWhereTheTrailEnds) {
    Play(
        "T1, ,f\n"
        "ect1, ,T1\n"
        "ecp1\n"
        "p\n");
    // The way up leads through the sleeping chaser, over its trigger and into the portal at (0,
    // 0), where the trail breaks off.
    Dash(Key::Up);
    EXPECT_FALSE(DiesWithin(3));
    EXPECT_EQ(Find<ChaserEnemy>(), nullptr);
}

TEST_F(EnemiesTest, AnExpanderKillsItsNeighboursOnlyWhileSwollen) {
    Play(
        "f,f,f\n"
        "f,X,f\n"
        "f,f,f\n"
        "p, ,f\n");
    const ExpandingEnemy& enemy = *Find<ExpandingEnemy>();
    // The threshold lies close to a width of three cells, where the enemy covers its whole ring.
    const auto isSwollen = [&] { return enemy.Root->localScale.x > 2.6f; };
    // Leads round the ring while the enemy is small and ends at (2, -3), one row beyond its reach.
    Dash({Key::Up, Key::Right, Key::Down});
    ASSERT_TRUE(RunUntil(isSwollen));
    EXPECT_FALSE(DiesWithin(0.5));

    Press(Key::F);
    EXPECT_EQ(enemy.Root->localScale.x, 1);
    // Moves to the corner cell (2, 0), which stays harmless while the freeze keeps the enemy at
    // its normal size.
    Dash(Key::Up);
    EXPECT_FALSE(DiesWithin(5));
    Press(Key::F);
    EXPECT_TRUE(DiesWithin(3)) << "It reaches the corners";
}

TEST_F(EnemiesTest, TheFloodRisesAfterTheStartAndRetreatsFromAShieldAndARevive) {
    Play("p,f\n\n\n=\n");
    const GameObject& flood = TheGame().flood->GetObject();
    const float start = flood.Position().y;
    RunSeconds(3);
    Dash(Key::Right);
    // Shorter than the delay of about two seconds after the first move, so the flood must not have
    // stirred yet.
    RunSeconds(1.5);
    EXPECT_EQ(flood.Position().y, start);

    Player().ActivateShield();
    // The shield pushes the flood down while it lasts, so the level is compared with the start
    // only once the shield has ended.
    ASSERT_TRUE(RunUntil([] { return !Player().shieldActive(); }));
    EXPECT_LT(flood.Position().y, start);
    ASSERT_TRUE(DiesWithin(7));
    EXPECT_NEAR(flood.Position().y, Player().GetPos().y, 0.5f);
    Revive();
    EXPECT_FALSE(DiesWithin(3));
}

TEST_F(EnemiesTest, ARevivePointFarBelowTheDeathIsDrained) {
    Play("f\nf\nf\nf\nf\nf\nf\nf\nf\nf\nf\np\n=\n");
    // The dash climbs eleven rows and the flood has to follow all the way to kill. The revive
    // point then lies deep inside it, so surviving means that the flood was lowered below that
    // point.
    Dash(Key::Up);
    ASSERT_TRUE(DiesWithin(12));
    Revive();
    EXPECT_FALSE(DiesWithin(3));
}

/// One dropper, whose bomb falls on one of the columns 1 to 3.
constexpr char kBombRun[] = "p,f,eb1,f,f,f\n";

TEST_F(EnemiesTest, ABombKillsInItsColumnOnly) {
    Play(kBombRun);
    // Ends in column 5, outside columns 1 to 3 where the bomb can fall.
    Dash(Key::Right);
    EXPECT_FALSE(DiesWithin(8));
    EXPECT_EQ(Find<BombDropEnemy>(), nullptr);

    Press(Key::R);
    EXPECT_EQ(Find<DropBomb>()->rb->simulated, false) << "The fallen bomb went with its level";
    Dash(Key::Right);
    // The column is drawn at random, so the player is placed at the dropper's own position instead
    // of being steered there.
    Player().Init(Find<BombDropEnemy>()->GetObject().Position());
    EXPECT_TRUE(DiesWithin(8));
}

TEST_F(EnemiesTest, AFreezeHoldsADropperAndRemovesAFallingBomb) {
    Play(kBombRun);
    const auto isFalling = [] { return Find<DropBomb>()->rb->simulated; };
    // The flag is set directly because key F also removes a bomb, and isFalling dereferences the
    // one it finds.
    TheGame().EnemyFreezeModeActive = true;
    Dash(Key::Right);
    EXPECT_FALSE(RunUntil(isFalling, 6));
    TheGame().EnemyFreezeModeActive = false;
    ASSERT_TRUE(RunUntil(isFalling, 6));
    Press(Key::F);
    EXPECT_EQ(Find<DropBomb>(), nullptr);
}

TEST_F(EnemiesTest, ATurretTurnsTowardsThePlayerButNeverToAWall) {
    Play(
        "f,f,f\n"
        "f, ,p\n");
    GameObject& turret = Scene::Create("Turret");
    // The centre of cell (0, -1). The player stands two cells to the right with a wall between, so
    // the free turret looks right, while the walled one must choose the open cell above.
    turret.localPosition = {0.5f, -0.5f};
    auto& free = turret.AddChild("Free").Add<RotateTowardsPlayer>();
    auto& walled = turret.AddChild("Walled").Add<RotateTowardsPlayer>();
    walled.RoundTo90 = walled.NeverFaceWalls = true;
    RunFrames(1);
    EXPECT_EQ(GridDirectionOf(free.GetObject().Rotation()), Direction::kRight);
    EXPECT_EQ(GridDirectionOf(walled.GetObject().Rotation()), Direction::kUp);
    Dash({Key::Up, Key::Left});
    EXPECT_EQ(GridDirectionOf(free.GetObject().Rotation()), Direction::kUp);
}

TEST_F(EnemiesTest, ALevelFullOfDangerCanBeClosedOrReloadedAtAnyMoment) {
    Play(
        " ,es,es,es,es,es\n"
        "p,ect1,st1,eb3,bt,b1,f,O\n"
        " , , , , , , ,f\n"
        "ef>,f,<>,f,m>,m>,f,f\n"
        "sp1>1,f,^,X,f,ecp1,f,f\n"
        "=\n");
    // Sixty rounds stop the level after 0 to 413 frames, a different moment each time. Odd counts,
    // every second round, also close it and let two seconds pass without a level before the
    // reload.
    for (int frames = 0; frames < 420; frames += 7) {
        Press(Key::Right);
        RunFrames(frames);
        if (frames % 2 == 1) {
            TheGame().CloseLevel();
            RunSeconds(2);
        }
        Press(Key::R);
        ASSERT_TRUE(RunUntil([] { return Player().IsAlive(); }));
        ASSERT_FALSE(DiesWithin(0.5)) << "after " << frames << " frames";
        EXPECT_EQ(Find<TrapWallBase>(), nullptr);
        EXPECT_EQ(Find<ShooterBullet>(), nullptr);
        EXPECT_EQ(Find<SnakeNode>(), nullptr);
        // Three bombs belong to the code eb3 of the fresh level. A higher count here or below
        // would mean that something of an earlier round had survived.
        EXPECT_EQ(Scene::FindAll<DropBomb>().size(), 3u);
        EXPECT_EQ(Unit::cellToUnitDict.size(), 3u);
    }
}

}  // namespace
