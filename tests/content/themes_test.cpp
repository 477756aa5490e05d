/*
 * Checks that each theme is complete and that the scenery and the camera behave around a level.
 * The parameterised tests run once per theme key and look at its sprites, its tile names and its
 * object templates, mostly in one crowded level that holds many kinds of piece. The other tests
 * switch the theme of a running level through the remote config, or draw the world into a device
 * in memory and compare pixels, often of two pictures that differ in a single group of renderers.
 * A change of theme needs a few frames before its result is read.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "config/rc_base.h"
#include "content/themes/theme_look.h"
#include "content/themes/themes.h"
#include "engine/render/camera.h"
#include "engine/render/internal/letterbox.h"
#include "engine/render/internal/memory_device.h"
#include "engine/render/render_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/themes/tiles_tester.h"
#include "support/level_test.h"

using testing::UnorderedElementsAreArray;

namespace {

using Names = std::vector<std::string>;

// These keys are the parameters of the theme tests, their name suffixes and the expected content
// of the rotating list. GoogleTest takes just letters, digits and underscores in such a suffix, so
// a key with a dash or a space would not do.
const Names kThemeKeys{"nature", "candy", "morra1",   "morra2", "morra3",
                       "morra4", "cloud", "abstract", "monster"};

/// Every enemy and item, out of the player's reach, and a trap wall above the player's way.
constexpr std::string_view kZoo =
    "\n"
    ",,,es,,,A\n"
    ",,p,d,d,d,d,,A\n"
    "\n"
    ",,ef>,f,<>,f,^,b,b1,bt,s,g,ew\n"
    ",,O,T1,T1,f,X,f,m>,f,ecp1,ect1,st1,eb1,sp1<\n"
    ",,=\n";

/// The sprites that every theme falls back on, such as "hero/idle".
Names SharedSpriteNames() {
    // Relative to the working directory, as are the names built from it: a file hero/idle.svg in
    // this folder gives "hero/idle".
    const std::filesystem::path folder = "assets/art/level/shared";
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    }
    return names;
}

// Finds markers by plain search, so one may bring another with it: a name with "_wall_internal_"
// also holds "_wall_", and so does one with "_tempblocker_wall_". Expected lists have to name
// both. A tile with none of them gives an empty list.
Names MarkersOf(const Tile& tile) {
    Names markers;
    for (const char* marker : {"_wall_",
                               "_wall_internal_",
                               "_floor_",
                               "_dot_",
                               "_candy_",
                               "_coin_",
                               "_star_",
                               "_bubble_",
                               "_goal_",
                               "_spring_",
                               "_blocker1d_",
                               "_tempblocker_open_",
                               "_tempblocker_wall_",
                               "_portal_",
                               "_death_",
                               "_externaltemp_",
                               "_near_",
                               "_expanding_",
                               "_moving_platform_",
                               "_player_"}) {
        if (tile.name.find(marker) != std::string::npos) markers.emplace_back(marker);
    }
    return markers;
}

// Climbs the parents until it meets the ancestor or runs out of them. An object counts as within
// itself.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

// Both settings get the same key, so a test sees one theme whichever of the two is read.
Json WithTheme(const std::string& key) {
    return {{"theme", key}, {"theme2", key}};
}

class EachTheme : public LevelTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachTheme, DrawsEverySprite) {
    StartEngine();
    const Names names = SharedSpriteNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Sprite sprite = ThemeLookNamed(GetParam()).Sprite(name);
        // The first look sets the measure: a theme may draw a sprite in its own way but has to
        // keep its size in SVG units.
        EXPECT_EQ(sprite.SvgSize(), ThemeLooks().front().Sprite(name).SvgSize()) << name;
        const ImageData image = sprite.Rasterize({24, 24});
        // One pixel with any alpha at all is enough, so this catches an empty drawing, not a faint
        // one.
        EXPECT_TRUE(std::ranges::any_of(image.pixels, &Pixel::a)) << name << " is blank";
    }
}

TEST_P(EachTheme, ATrapWallShowsItsCrimsonEvenInASmallWindow) {
    Play(kZoo, WithTheme(GetParam()));
    const GameObject* trap = Scene::Find("TrapWall");
    ASSERT_TRUE(trap);

    // A cell in a window of 360 x 640, and what the level's art uses for danger.
    const float cellPixels = 640.0f / Camera::Main()->fieldOfView;
    // Mostly opaque, strong in red and weak in green and blue: {200, 40, 60} with full alpha
    // counts, {200, 120, 60} does not.
    const auto isCrimson = [](const Pixel& pixel) {
        return pixel.a > 128 && pixel.r > 150 && pixel.g < 100 && pixel.b < 120;
    };
    std::ptrdiff_t crimson = 0;
    for (const GameObject* part : trap->Children()) {
        const auto* drawing = part->TryGet<SpriteRenderer>();
        // Parts that are switched off, themselves or through a parent, add nothing to what the
        // player sees, and neither do parts without a sprite.
        if (!part->ActiveInHierarchy() || !drawing) continue;
        // Turns SVG units into world units and those into pixels of the small window. With a field
        // of view of 16 a cell is 640 / 16 = 40 pixels wide, and the check below asks for 0.15 *
        // 40 * 40 = 240 crimson pixels.
        const Vec2 size = drawing->sprite.SvgSize() / Sprite::kSvgUnitsPerWorldUnit * cellPixels;
        crimson += std::ranges::count_if(drawing->sprite.Rasterize(Cell(glm::round(size))).pixels, isCrimson);
    }
    // Its one side towards the floor, and whatever it has for every side.
    EXPECT_GE(static_cast<float>(crimson), 0.15f * cellPixels * cellPixels);
}

TEST_P(EachTheme, TilesCarryExactlyTheirMarkers) {
    StartWithoutWindows(WithTheme(GetParam()));
    const ThemeSO& theme = TilesTester::theme();
    // The lists are exact: a marker too many fails as surely as a missing one. An empty list, as
    // for WallUnder, demands a name with no marker, and the wall tile of the directional blocker
    // must carry the wall's marker alone.
    const std::vector<std::pair<TilePtr, Names>> expected{
        {theme.Wall, {"_wall_"}},
        {theme.WallInner, {"_wall_", "_wall_internal_"}},
        {theme.DeadlyWall, {"_wall_", "_death_"}},
        {theme.TrapyWall, {"_wall_", "_near_"}},
        {theme.WallUnder, {}},
        {theme.Floor, {"_floor_"}},
        {theme.Dot, {"_dot_"}},
        {theme.BigDot, {"_candy_"}},
        {theme.Bubble, {"_bubble_"}},
        {theme.TempBlockerOpenTile, {"_tempblocker_open_"}},
        {theme.TempBlockerWallTile, {"_tempblocker_wall_", "_wall_"}},
        {theme.Blocker1Directional, {"_blocker1d_"}},
        {theme.Blocker1DirectionalWallTile, {"_wall_"}},
    };
    for (const auto& [tile, markers] : expected) {
        // The tile is dereferenced next, so an unset one has to end the test here.
        ASSERT_TRUE(tile);
        EXPECT_THAT(MarkersOf(*tile), UnorderedElementsAreArray(markers)) << tile->name;
    }
}

// A template asks for its sprites as it is built, and a missing one throws, which fails the test.
TEST_P(EachTheme, BuildsEveryTemplateAndPlays) {
    Play(kZoo, WithTheme(GetParam()));
    const ThemeSO& theme = TilesTester::theme();
    EXPECT_EQ(CurrentLook().name, GetParam());

    GameObject& shelf = Scene::Create("Shelf");
    // Copies made under an inactive parent are not active in the hierarchy, so they take no part
    // in the level, and the search for a renderer has to include inactive objects.
    shelf.SetActive(false);
    for (const ObjectTemplate& recipe : {theme.Player,
                                         theme.PlayerTrail,
                                         theme.deadlyWallBase,
                                         theme.TrapMovingSpike,
                                         theme.TrapOverlayPrefab,
                                         theme.DotPrefab,
                                         theme.Star,
                                         theme.Coin,
                                         theme.Goal,
                                         theme.BouncySpring,
                                         theme.BreakableBlockerPrefab,
                                         theme.TempBlocker,
                                         theme.Portal,
                                         theme.MovingPlatform,
                                         theme.FlyingEnemy,
                                         theme.ShooterEnemy,
                                         theme.BombDropEnemy,
                                         theme.ExpandingEnemy,
                                         theme.FloodEnemy,
                                         theme.ChaserEnemy,
                                         theme.BackgroundPrefab,
                                         theme.LeftDecoPrefab,
                                         theme.UpDecoPrefab}) {
        const GameObject& object = recipe.Instantiate({.parent = &shelf});
        EXPECT_TRUE(object.FindInChildren<Renderer>(Inactive::Include)) << recipe.Name();
    }

    // The effects are made without the shelf, since they must be active to run out by themselves.
    // A Ref is kept of each because the object is expected to be gone by the end.
    std::vector<Ref<GameObject>> effects;
    for (const ObjectTemplate& recipe :
         {theme.DotCollectEffect, theme.BigDotCollectEffect, theme.CoinCollectEffect,
          theme.StarCollectedEffect, theme.StartMoveEffect, theme.EndMoveEffect, theme.GoalReachEffect,
          theme.PlayerDieEffect}) {
        effects.emplace_back(recipe.Instantiate());
    }
    Dash(Key::Right);
    // This is the longest an effect may last, counted together with the dash.
    RunSeconds(4.5);
    // A Ref tests false once its object is gone. The name is read only when the check fails, which
    // is when the object still exists.
    for (const Ref<GameObject>& effect : effects) EXPECT_FALSE(effect) << effect->name << " never ends";
}

INSTANTIATE_TEST_SUITE_P(Themes, EachTheme, testing::ValuesIn(kThemeKeys),
                         [](const auto& info) { return info.param; });

class Themes : public LevelTest {
protected:
    // Each branch below the near plane bears a theme's key as its name, so the names of the active
    // ones can be compared with the keys directly.
    static Names ShownBackdrops() {
        Names shown;
        for (const GameObject* branch : Scene::Find("Backdrop")->Find("Near")->Children()) {
            if (branch->ActiveSelf()) shown.push_back(branch->name);
        }
        return shown;
    }

    /// The picture and the bars beside it.
    static ImageData DrawWorld(const Letterbox& frame) {
        MemoryDevice device(frame);
        SpriteBatch batch(device);
        batch.Begin();
        RenderList::DrawWorld(batch);
        batch.End();
        // The bars take a second pass over the same world, because the first one fills the picture
        // alone. When BeginBars returns false there is no second pass, and so no second End.
        if (batch.BeginBars()) {
            RenderList::DrawWorld(batch);
            batch.End();
        }
        return device.ReadWindow();
    }

    /// How many pieces of the walls map show the picture whose name ends so.
    static int CountPieces(std::string_view picture) {
        const Tilemap& walls = *TilesManager::Instance().CurrWallsTilemap;
        std::vector<TilePiece> pieces;
        // The pieces of all cells are gathered in one list first, and cells without a tile are
        // skipped.
        TilesManager::IterateTilemap(walls, [&](Cell cell, const Tile* tile) {
            if (tile) tile->Pieces(walls, cell, pieces);
        });
        return static_cast<int>(std::ranges::count_if(pieces, [&](const TilePiece& piece) {
            // A piece shifted up or down by more than half a cell is a cap and stays out of the
            // count, even if its picture has the right name.
            const bool isCap = std::abs(piece.offset.y) > 0.5f;
            return !isCap && piece.sprite.Name().ends_with(picture);
        }));
    }
};

TEST_F(Themes, TheBackdropFollowsTheTheme) {
    Play("\n,,p,d,g");
    for (const std::string& key : kThemeKeys) {
        RCBase::SetValue("theme", key);
        // The level keeps running while its theme changes, and the frames give the backdrop time
        // to follow. Comparing with a list of one name also proves that the previous branch was
        // switched off.
        RunFrames(5);
        EXPECT_EQ(ShownBackdrops(), Names{key});
    }
}

TEST_F(Themes, TheHillsGoOnToTheEdgesOfAWindowOfAnyWidth) {
    Play("\n,,p,d,g");
    // Eight times as wide as it is high.
    const Letterbox frame = FitLetterbox({1024, 128}, Screen::kSize);
    const ImageData withHills = DrawWorld(frame);
    for (const char* plane : {"Far", "Near"}) {
        for (Renderer* renderer : Scene::Find("Backdrop")->Find(plane)->FindAllInChildren<Renderer>()) {
            // The ground stays on in both planes, so the two pictures differ by the rest of the
            // backdrop alone.
            if (renderer->GetObject().name != "Ground") renderer->SetEnabled(false);
        }
    }
    const ImageData withoutHills = DrawWorld(frame);

    // At each edge of the window the hills stand above their ground, where the sky alone would show
    // otherwise.
    for (const int x : {0, 1023}) {
        int hills = 0;
        // Goes down the outermost column of the window and counts the pixels that the hills
        // change. More than 8 of the 128 must differ, at the left edge and at the right.
        for (int y = 0; y < 128; ++y) hills += withHills.At(x, y) != withoutHills.At(x, y) ? 1 : 0;
        EXPECT_GT(hills, 8) << x;
    }
}

TEST_F(Themes, TheSunOrMoonStandsOnceInThePictureWhileTheHillsGoOnBesideIt) {
    // What each one shows over black, where nothing lies over it: the moon's face, the suns, the abstract
    // theme's glow and the yellow of the rainbow.
    const struct {
        // The colour is a sample to search for, so it has to be changed here when the drawing of
        // that theme's sun, moon, glow or rainbow changes.
        const char* theme;
        Pixel colour;
    } kCases[] = {{"monster", {175, 211, 221}},
                  {"morra1", {204, 193, 171}},
                  {"morra3", {255, 240, 184}},
                  {"abstract", {77, 48, 31}},
                  {"cloud", {191, 175, 126}}};
    Play("\n,,p,d,g");
    // Twelve copies of the hills wide.
    const Letterbox frame = FitLetterbox({2400, 300}, Screen::kSize);
    for (const auto& [theme, colour] : kCases) {
        RCBase::SetValue("theme", theme);
        RunFrames(5);
        const GameObject* far = Scene::Find("Backdrop")->Find("Far");
        for (Renderer* renderer : Scene::FindAll<Renderer>()) {
            // With all renderers outside the far plane switched off, nothing can cover the sun or
            // lend its colour to another pixel. The theme has changed by now, so this is done
            // again for each case.
            if (!IsWithin(renderer->GetObject(), *far)) renderer->SetEnabled(false);
        }
        const ImageData window = DrawWorld(frame);
        const auto isColour = [&colour](const Pixel& pixel) {
            // Each channel may be off by 8, which leaves room for blending and rounding: for {175,
            // 211, 221} a pixel of {170, 215, 221} matches and one of {160, 211, 221} does not.
            return std::abs(pixel.r - colour.r) <= 8 && std::abs(pixel.g - colour.g) <= 8 &&
                   std::abs(pixel.b - colour.b) <= 8;
        };
        int inPicture = 0, inBars = 0;
        for (int x = 0; x < window.width; ++x) {
            // The picture's right limit is exclusive: a pixel at max.x already belongs to the bar.
            const bool isInPicture = x >= frame.picture.min.x && x < frame.picture.max.x;
            for (int y = 0; y < window.height; ++y) {
                if (isColour(window.At(x, y))) ++(isInPicture ? inPicture : inBars);
            }
        }
        EXPECT_GT(inPicture, 20) << theme;
        // A single pixel of the colour in a bar fails, since the hills are repeated there and the
        // sun must not be repeated with them.
        EXPECT_EQ(inBars, 0) << theme;
    }
}

TEST_F(Themes, TheCameraCentresANarrowLevel) {
    Play("\n,,p,d,d,d,d,d,d,d\n,,g");
    // Counted from 0, the level takes columns 2 to 9, so it spans x from 2 to 10 and its middle is
    // 6. The second check shows that the dash does not move the camera.
    EXPECT_FLOAT_EQ(Camera::Main()->View().Centre().x, 6);
    Dash(Key::Right);
    EXPECT_FLOAT_EQ(Camera::Main()->View().Centre().x, 6);
}

TEST_F(Themes, TheCameraKeepsThePlayerInViewAcrossAWideLevel) {
    Play("\n,,p,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d,d\n,,g");
    Press(Key::Right);
    for (int frame = 0; frame < 120; ++frame) {
        // Checked before each frame is run, so that a brief loss of the player is noticed too, and
        // not just a wrong place at the end. The assertion stops at the first such frame.
        ASSERT_TRUE(Camera::Main()->View().Contains(Player().GetObject().Position())) << frame;
        RunFrames(1);
    }
}

TEST_F(Themes, TheRotatingListHoldsEachThemeOnce) {
    StartWithoutWindows();
    Names listed;
    // The order is free, but a theme that is missing, listed twice or unknown to the keys fails.
    for (const ThemePtr& theme : TilesTester::Instance().Rotating) listed.push_back(theme->background_val);
    EXPECT_THAT(listed, UnorderedElementsAreArray(kThemeKeys));
}

TEST_F(Themes, TheNamedLooksHaveDrawingsOfTheirOwn) {
    StartEngine();
    for (const char* name : {"terrain/lining_edge", "terrain/floor", "scenery/near", "scenery/prop_0",
                             "items/dot", "enemies/flyer_0"}) {
        std::set<std::string> files;
        for (const char* key : {"nature", "candy", "cloud", "abstract", "monster"}) {
            // The set keeps one entry per distinct drawing, so two themes that share one would
            // leave 4 names instead of 5.
            files.insert(ThemeLookNamed(key).Sprite(name).Name());
        }
        EXPECT_EQ(files.size(), 5u) << name;
    }
}

TEST_F(Themes, TheLiningGoesOnceRoundTheFloorAndPastAnExpander) {
    // The expander's cell has to count as floor. The shape is then a block of 3 by 2 cells with
    // one more below its left column, 10 + 2 = 12 round, and the 5 + 1 + 6 pieces add up to that.
    // Taken as wall, the cell would cut a notch and make it 14.
    Play("\n,,p,d,d\n,,d,X,d\n,,g");
    // The outline is 12 cells long, with five corners that point out and one that points in.
    EXPECT_EQ(CountPieces("lining_nook"), 5);
    EXPECT_EQ(CountPieces("lining_corner"), 1);
    EXPECT_EQ(CountPieces("lining_edge"), 6);
}

}  // namespace
