/*
 * Plays tiny levels with one kind of trap and checks when it kills, which sides it shows and where
 * a dead player's drawing goes. Most tests go through PlayWith, which swaps a single template of
 * the theme and reloads the level to build it anew. After that they steer by dashes and timed
 * waits, so the seconds are part of what is checked.
 */
#include "content/actors/traps.h"

#include "content/themes/theme_look.h"
#include "engine/scene/scene.h"
#include "gameplay/themes/theme_so.h"
#include "gameplay/themes/tiles_tester.h"
#include "gameplay/traps/deadly_wall_sides_overlay.h"
#include "gameplay/traps/trap_wall_base.h"
#include "support/level_test.h"

namespace {

class TrapsTest : public LevelTest {
protected:
    /// Plays the level with one template of the theme replaced.
    void PlayWith(std::string_view csv, ObjectTemplate ThemeSO::* field,
                  ObjectTemplate (*make)(const ThemeLook&)) {
        Play(csv);
        // This is a copy: the change reaches the game only as the tester's NatureTheme, once the
        // reload below picks it up.
        ThemeSO theme = Game::theme();
        theme.*field = make(ThemeLookNamed("nature"));
        TilesTester::Instance().NatureTheme = std::make_shared<ThemeSO>(theme);
        Press(Key::R);
    }

    // The trap hangs over the last cell of the row, where the dash to the right ends. Leaving
    // after 0.5 s saves the player, and staying 0.9 s on the second visit kills him.
    void ExpectOnlyALingeringPlayerDies(ObjectTemplate (*make)(const ThemeLook&)) {
        PlayWith(" , ,es\np,f,f\n", &ThemeSO::TrapMovingSpike, make);
        Dash(Key::Right);
        RunSeconds(0.5);
        Dash(Key::Left);
        // Proves that an attack was under way, so that surviving is not due to an idle trap.
        ASSERT_NE(Scene::FindFirst<TrapWallBase>(), nullptr);
        RunSeconds(1.5);
        EXPECT_TRUE(Player().IsAlive());
        EXPECT_EQ(Scene::FindFirst<TrapWallBase>(), nullptr);

        Dash(Key::Right);
        RunSeconds(0.9);
        EXPECT_FALSE(Player().IsAlive());
    }
};

TEST_F(TrapsTest, SpearsKillOnlyALingeringPlayer) {
    ExpectOnlyALingeringPlayerDies(MakeSpearTrap);
}

TEST_F(TrapsTest, SnappersKillOnlyALingeringPlayer) {
    ExpectOnlyALingeringPlayerDies(MakeSnapperTrap);
}

TEST_F(TrapsTest, AFreezeEndsASpearAttackAndTheTrapWorksAgainAfterwards) {
    PlayWith("p,f,f,es\n", &ThemeSO::TrapMovingSpike, MakeSpearTrap);
    Dash(Key::Right);
    Press(Key::F);
    EXPECT_EQ(Scene::FindFirst<TrapWallBase>(), nullptr);
    Press(Key::F);
    // Goes away and comes back, to set off the trap a second time.
    Dash({Key::Left, Key::Right});
    RunSeconds(0.9);
    EXPECT_FALSE(Player().IsAlive());
}

TEST_F(TrapsTest, SpikesShowOnTheSidesThatFaceTheFloor) {
    // The wall is at the bottom right of a 2 x 2 level, so only the cells above it and to its left
    // are floor.
    PlayWith("p,f\nf,ew\n", &ThemeSO::deadlyWallBase, MakeSpikedWall);
    const auto& wall = *Scene::FindFirst<DeadlyWallSidesOverlay>();
    EXPECT_TRUE(wall.Up->ActiveSelf() && wall.Left->ActiveSelf());
    EXPECT_FALSE(wall.Down->ActiveSelf() || wall.Right->ActiveSelf());
}

TEST_F(TrapsTest, JellyHoldsTheDrawingOfADeadPlayerOnly) {
    PlayWith("p,f,ew\n", &ThemeSO::deadlyWallBase, MakeJellyWall);
    const GameObject& drawing = *Player().RotationRoot;
    Player().ActivateShield();
    Dash(Key::Right);
    EXPECT_EQ(drawing.Position(), Player().GetPos());

    RunSeconds(1.1);
    Dash(Key::Right);
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_TRUE(Player().IsPlayerVisible());
    // The centre of the wall's own cell: column 2 gives x = 2 + 0.5.
    EXPECT_EQ(drawing.Position(), Vec2(2.5f, 0.5f));
    RunSeconds(1);
    EXPECT_EQ(Player().currCharState(), CharState::Dizzy);
    TheGame().Revive();
    EXPECT_EQ(drawing.Position(), Player().GetPos());
}

TEST_F(TrapsTest, AnAttackCutShortByAReloadNeitherKillsNorDisarmsTheTrap) {
    Play(" , ,es\np,f,f\n");
    Dash(Key::Right);
    RunSeconds(0.5);
    Press(Key::R);
    Dash(Key::Right);
    RunSeconds(0.4);
    // Counted from the first attack this is 0.5 + 0.4 = 0.9 s, long enough to kill, so a blow left
    // over from before the reload would show here. The later check, 0.9 s into the new visit,
    // shows that the trap still strikes.
    EXPECT_TRUE(Player().IsAlive());
    RunSeconds(0.5);
    EXPECT_FALSE(Player().IsAlive());
}

}  // namespace
