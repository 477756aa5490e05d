/*
 * Checks how text maps become tiles, entities and scene objects, and how loading copes with bad
 * codes, overlapping loads and changed settings. Many tests compare a picture of the tilemaps,
 * drawn as one character per cell. Cells count from the top left with y falling, and in maps with
 * a leading comma the first filled column is 1. Play starts the game and builds the level. Later
 * changes to settings or themes show up only after a reload with R.
 */
#include <string>
#include <tuple>

#include "config/rc_base.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/state/infra_state.h"
#include "gameplay/enemies/bomb.h"
#include "gameplay/enemies/bomb_drop_enemy.h"
#include "gameplay/enemies/chaser_enemy.h"
#include "gameplay/enemies/snake_enemy.h"
#include "gameplay/items/collectible.h"
#include "gameplay/levels/cell_codes.h"
#include "gameplay/levels/demo/level_components.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/levels/map_destroyer.h"
#include "gameplay/levels/scene_tilemaps.h"
#include "gameplay/themes/tiles_tester.h"
#include "support/level_test.h"

namespace {

using testing::ElementsAre;

class LevelBuild : public LevelTest {
protected:
    /// The level as text: '#' outer wall, '+' inner wall, '.' floor, '?' any other tile.
    static std::vector<std::string> Picture(Cell topLeft, Cell bottomRight) {
        std::vector<std::string> rows;
        // Runs from the higher y to the lower, so the strings read in the same order as the map
        // text.
        for (int y = topLeft.y; y >= bottomRight.y; --y) {
            std::string& row = rows.emplace_back();
            for (int x = topLeft.x; x <= bottomRight.x; ++x) row += Glyph({x, y});
        }
        return rows;
    }

    static char Glyph(Cell cell) {
        // Floor is asked first, so a cell with both floor and wall would appear as floor.
        if (TilesManager::Instance().CurrFloorTilemap->HasTile(cell)) return '.';
        if (TilesManager::IsWallInternal(WallAt(cell))) return '+';
        if (TilesManager::IsWall(WallAt(cell))) return '#';
        return WallAt(cell) ? '?' : ' ';
    }

    // One root stands for the level in play. A failed or abandoned build that left its objects
    // behind would raise the count.
    static size_t LevelRoots() { return TilesManager::Instance().GeneratedLevelsRoot->Children().size(); }
};

/// A ring of floor with a one-cell gap at the bottom.
constexpr char kRing[] = ",p,f,f,f,g\n,f,,,,f\n,f,,,,f\n,f,,,,f\n,f,f,,f,f";

TEST_F(LevelBuild, TheOutsideStopsAtAGapAndThePocketIsFilled) {
    Play(kRing);
    // The gap at (3, -4) is walled from outside, while the nine cells of the pocket count as inner
    // wall although the gap leads to them.
    EXPECT_THAT(Picture({0, 2}, {7, -5}), ElementsAre("        ", "####### ", "#.....# ", "#.+++.# ",
                                                      "#.+++.# ", "#.+++.# ", "#..#..# ", "####### "));
    const TilesManager& tiles = TilesManager::Instance();
    // These limits cover the floor alone, without the walls around it.
    EXPECT_EQ(Cell(tiles.MinCellX, tiles.MinCellY), Cell(1, -4));
    EXPECT_EQ(Cell(tiles.MaxCellX, tiles.MaxCellY), Cell(5, 0));
}

TEST_F(LevelBuild, WithoutInnerWallsOnlyTheFloorsNeighboursAreWalled) {
    Play(std::string(kRing) + ",,w", {{"auto_build_internal_walls", false}});
    // The middle of the pocket touches no floor, not even diagonally, and stays empty. The
    // appended w stands alone in column 7 and is still built as inner wall.
    EXPECT_THAT(Picture({0, -1}, {7, -4}), ElementsAre("#.###.# ", "#.# #.# ", "#.###.# ", "#..#..#+"));
}

TEST_F(LevelBuild, AFillThatLeaksOutStaysWithinTheBounds) {
    Play("f,p,f,f,g\nf,,,,f\nf,,,,f\new,,,,ew\new,ew,,ew,ew");
    EXPECT_EQ(Glyph({-1, 0}), '+');
    EXPECT_EQ(Glyph({2, -6}), '+');
    // The two pairs are opposite corners, not a corner and a size: three rows up from -6 would not
    // reach the wall checked in row 0.
    EXPECT_EQ(TilesManager::Instance().CurrWallsTilemap->Bounds(), (CellBounds{{-1, -6}, {7, 3}}));
}

TEST_F(LevelBuild, DotsModeDecidesWhatADotCellHolds) {
    std::string row = "p";
    for (int i = 0; i < 1000; ++i) row += ",d";
    Play(row + ",g", {{"dots_mode", "candy"}});
    // Has to be set before the reload, because the contents of a dot cell are drawn while the
    // level is built.
    TilesManager::Instance().DotToCoinProbability = 0.05f;
    Press(Key::R);

    int coins = 0, bigDots = 0, dots = 0;
    TilesManager::IterateTilemap(*TilesManager::Instance().CurrItemsTilemap, [&](Cell, const Tile* tile) {
        coins += TilesManager::IsCoin(tile);
        bigDots += TilesManager::IsBigDot(tile);
        dots += TilesManager::IsDot(tile);
    });
    // Of 1000 cells 5 percent become coins, and 190 is a fifth of the other 950. Both tolerances
    // are about 3.6 standard deviations, so chance rarely fails the test.
    EXPECT_NEAR(coins, 50, 25);
    EXPECT_NEAR(bigDots, 190, 45);
    EXPECT_EQ(dots, 0);
    EXPECT_EQ(TheGame().maxDotsInLevel, coins + bigDots);
}

TEST_F(LevelBuild, HalfSpecifiedEntitiesAreInert) {
    Play(",p,T1,T,ect1,st1,T2,f\n\n,T2,,T2,,g");
    EXPECT_FALSE(Scene::FindFirst<ChaserEnemy>());
    EXPECT_FALSE(Scene::FindFirst<SnakeEnemy>());
    // Only the first two T2 cells, (6, 0) and (1, -2), form a pair. The third one, the lone T1 and
    // the T without a number get no entry, and the dash runs straight over them.
    EXPECT_EQ(TheGame().PortalMap.size(), 2u);
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(1, -2));
}

TEST_F(LevelBuild, DroppersStandInARowAroundTheirTrigger) {
    WriteResource("levels_main.csv", "L\n,p,g,,,,,,,,eb3\n,,,,,,,,,,eb2");
    StartWithoutWindows();
    ASSERT_TRUE(TheGame().LoadLevel(0).IsDone());
    std::vector<int> xs;
    for (const auto* dropper : Scene::FindAll<BombDropEnemy>()) {
        xs.push_back(static_cast<int>(dropper->GetObject().Position().x));
    }
    ASSERT_EQ(xs.size(), 5u);
    // Both triggers are in column 10 and droppers stand 3 apart. Three of them start around 7, as
    // in 7, 10, 13, and two around 8, as in 8, 11. A row may shift by one, but it shifts as a
    // whole.
    EXPECT_NEAR(xs[0], 7, 1);
    EXPECT_NEAR(xs[3], 8, 1);
    EXPECT_THAT(xs, ElementsAre(xs[0], xs[0] + 3, xs[0] + 6, xs[3], xs[3] + 3));
}

TEST_F(LevelBuild, AFailedBuildLeavesTheLevelInPlayUntouched) {
    Play("L\n,p,d,d,f\n,,,,g\nL\n,p,d,eb4-x,g");
    // The bad code comes after a valid start and dot, so the build has already begun when it
    // throws. Index 2 lies past the two levels of the sheet.
    EXPECT_THROW(LevelGenerator::Instance().GetLevel(1), CellCodeError);
    EXPECT_THROW(LevelGenerator::Instance().GetLevel(2), std::out_of_range);
    RunFrames(1);
    EXPECT_EQ(LevelRoots(), 1u);
    EXPECT_EQ(Glyph({4, 0}), '.');
    Dash(Key::Right);
    // The failed level had a dot of its own. Had it changed the counters, the two dots collected
    // here would no longer be the full number.
    EXPECT_TRUE(TheGame().AllDotsCollected());
}

TEST_F(LevelBuild, ASecondLoadAbandonsASuspendedOne) {
    Play("L\n,p,f,f,f,f,f,f,f,f,g\nL\n,,p\n,,f\n,,g");
    // The clock has moved on since the last load, so the wall passes give up the frame.
    RunFrames(2);
    const Task<> first = TheGame().LoadLevel(0);
    // The test needs a load that is really suspended. If it finished at once, the second would
    // have nothing to abandon.
    ASSERT_FALSE(first.IsDone());
    const Task<> second = TheGame().LoadLevel(1);
    ASSERT_TRUE(RunUntil([&] { return first.HasOutcome() && second.HasOutcome(); }));
    RunFrames(2);
    EXPECT_EQ(LevelRoots(), 1u);
    EXPECT_EQ(Player().currCell(), Cell(2, 0));
    // The first level's long row would show up in columns 4 and 5 if any of it had been left.
    EXPECT_THAT(Picture({1, 0}, {5, -2}), ElementsAre("#.#  ", "#.#  ", "#.#  "));
}

TEST_F(LevelBuild, EveryShippedLevelLoadsInEveryTheme) {
    StartWithoutWindows({{"theme2", "rotating"}});
    InfraState::Instance().ForceDev.SetValue(true);
    RunFrames(5);
    for (int level = 0; level < TheGame().NumLevels(); ++level) {
        const Task<> load = TheGame().LoadLevel(level);
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        // Asked for only once the load is done. An exception from the build surfaces here together
        // with the index of its level.
        EXPECT_NO_THROW(load.Result()) << level;
    }
    for (size_t theme = 0; theme < TilesTester::Instance().Rotating.size(); ++theme) {
        // Keeps the address of the current theme, so the check after the key press compares
        // identity and not content.
        const ThemeSO* before = &Game::theme();
        Press(Key::M);
        EXPECT_NE(&Game::theme(), before);
        Press(Key::X);
        EXPECT_TRUE(RunUntil([] { return Player().IsAlive() && TheGame().flood; }));
    }
}

TEST_F(LevelBuild, ABlastStopsAtWallsAndClearsWhatIsDestructible) {
    StartEngine();
    GameObject& board = Scene::Create("Board");
    auto& map = board.Add<Tilemap>();
    auto& destroyer = board.Add<MapDestroyer>();
    int explosions = 0;
    destroyer.tilemap = map;
    destroyer.wallTile = std::make_shared<Tile>("wall");
    destroyer.destructibleTile = std::make_shared<Tile>("crate");
    destroyer.explosionPrefab = {"Explosion", [&](GameObject&) { ++explosions; }};
    map.SetTile({1, 0}, destroyer.wallTile);
    for (const int x : {2, -1, -2, -3}) map.SetTile({x, 0}, destroyer.destructibleTile);

    destroyer.Explode({0.5f, 0.5f});
    // One in the centre, none to the right because of the wall, and two in each of the other three
    // directions make 7.
    EXPECT_EQ(explosions, 7);
    // The crate at 2 is shielded by the wall and the one at -3 is beyond the reach of two cells.
    // The crate at -1 does not shield the one behind it.
    EXPECT_TRUE(map.HasTile({2, 0}) && map.HasTile({-3, 0}));
    EXPECT_FALSE(map.HasTile({-1, 0}) || map.HasTile({-2, 0}));
}

TEST_F(LevelBuild, AnInnerWallCodeStopsADashInEitherMode) {
    Play(",p,f,w,f,g", {{"auto_build_internal_walls", false}});
    // The same code gives an inner wall without the automatic pass and an outer wall with it.
    // Either way the dash has to stop in column 2.
    for (const auto& [automatic, glyph] : {std::pair{false, '+'}, {true, '#'}}) {
        RCBase::SetValue("auto_build_internal_walls", automatic);
        Press(Key::R);
        Dash(Key::Right);
        EXPECT_EQ(Player().currCell(), Cell(2, 0));
        EXPECT_EQ(Glyph({3, 0}), glyph);
    }
}

TEST_F(LevelBuild, DecorationsGrowOutOfTheNearestWallAndNeverFloat) {
    Play(
        "A,,,,A\n"
        "\n"
        ",A,,p,f,g,,A\n");
    std::vector<std::tuple<std::string, Vec2, float>> decorations;
    for (const GameObject* child : TheGame().currLevelRootGO->Children()) {
        if (!child->name.ends_with("Decoration")) continue;
        decorations.emplace_back(child->name, child->Position(), child->localScale.x);
    }
    using testing::FieldsAre;
    // The floor covers columns 3 to 5, so the wall spans 2 to 6. The A at (4, 0) stands on its top
    // edge, while those in columns 1 and 7 attach to its sides, the right one mirrored by a scale
    // of -1. The A at (0, 0) touches no wall and yields nothing.
    EXPECT_THAT(decorations, ElementsAre(FieldsAre("UpDecoration", Vec2(4.5f, 0), 1),
                                         FieldsAre("LeftDecoration", Vec2(2, -1.5f), 1),
                                         FieldsAre("LeftDecoration", Vec2(7, -1.5f), -1)));
}

TEST_F(LevelBuild, TheUnderWallBackdropReachesFarOutButNotUnderTheFloor) {
    Play(",p,f,g");
    // A copy is changed and installed as a new theme, so the theme object in use stays as it was.
    ThemeSO theme = Game::theme();
    theme.WallUnderEverywhere = true;
    TilesTester::Instance().NatureTheme = std::make_shared<ThemeSO>(theme);
    Press(Key::R);
    const Tilemap& under = *TilesManager::Instance().CurrSubWallsTilemap;
    // The floor runs from (1, 0) to (3, 0), so the backdrop reaches 16 cells beyond it to the left
    // and below, and the upper corner is 18 further on.
    EXPECT_EQ(under.Bounds(), (CellBounds{{-15, -16}, {21, 18}}));
    EXPECT_TRUE(under.HasTile({-15, 0}));
    EXPECT_FALSE(under.HasTile({2, 0}));
}

TEST_F(LevelBuild, AHandPlacedLevelBringsItsOwnMapsAndCollectibles) {
    Play(",p,f,g");
    Ref<GameObject> coin;
    // The authored level has no start code, so the marker is moved by hand to the centre of cell
    // (0, 5).
    TheGame().PlayStartPos->localPosition = {0.5f, 5.5f};
    TheGame().LoadLevel(TemplateOf<LevelSetup>("Authored", [&coin](GameObject& root) {
        root.Add<LevelSetup>();
        GameObject& walls = root.AddChild("Walls");
        walls.Add<Tilemap>().SetTile({4, 5}, Game::theme().Wall);
        walls.Add<TilemapWalls>();
        GameObject& items = root.AddChild("Items");
        items.Add<Tilemap>();
        items.Add<TilemapItems>();
        // The object exists only once the template is built, so its reference is handed out here.
        // It turns empty when the coin is destroyed, which the last check relies on.
        coin = root.AddChild("Coin");
        coin->localPosition = {2.5f, 5.5f};
        coin->Add<Collider2D>(ColliderShape::Circle(0.3f));
        coin->Add<Collectible>().IsCoin = true;
    }));
    RunFrames(1);
    ASSERT_TRUE(coin);
    Dash(Key::Right);
    EXPECT_EQ(Player().currCell(), Cell(3, 5));
    EXPECT_FALSE(coin);
}

TEST_F(LevelBuild, AClickedBombGoesOffOnItsCellAfterItsCountdown) {
    Play(",p,f,f,g");
    GameObject& tools = Scene::Create("Tools");
    auto& destroyer = tools.Add<MapDestroyer>();
    destroyer.tilemap = TilesManager::Instance().CurrFloorTilemap;
    // Making the floor itself destructible lets the picture show the blast as missing floor.
    destroyer.destructibleTile = Game::theme().Floor;
    destroyer.explosionPrefab = {"Explosion", [](GameObject&) {}};
    auto& spawner = tools.Add<BombSpawner>();
    spawner.tilemap = destroyer.tilemap;
    spawner.bombPrefab = {"Bomb", [](GameObject& bomb) { bomb.Add<Bomb>(); }};
    const Vec2 onGoal = Camera::Main()->WorldToScreen().Point({4.5f, 0.5f});
    Input::SendMouseButton(true, onGoal);
    // One frame between press and release lets the click be noticed.
    RunFrames(1);
    Input::SendMouseButton(false, onGoal);
    RunSeconds(1.8);
    EXPECT_EQ(Glyph({4, 0}), '.');
    RunSeconds(0.4);
    // Centred on the goal in column 4, the blast clears columns 2 to 4, while column 1 is three
    // cells away and stays.
    EXPECT_THAT(Picture({1, 0}, {4, 0}), ElementsAre(".   "));
    EXPECT_FALSE(Scene::FindFirst<Bomb>());
}

}  // namespace
