#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "content/scene/level_framing.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_query.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/internal/letterbox.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/enemies/expanding_enemy.h"
#include "gameplay/enemies/flood_enemy.h"
#include "gameplay/enemies/shooter_enemy.h"
#include "gameplay/levels/levels_csv.h"
#include "gameplay/player/player_contact.h"
#include "gameplay/themes/background_placer.h"
#include "gameplay/themes/theme_so.h"
#include "gameplay/traps/deadly_wall_base.h"
#include "gameplay/traps/trap_wall_base.h"
#include "levels/replay.h"
#include "platform/files.h"
#include "screens/ui_system.h"
#include "support/level_test.h"

namespace {

/// Covers the cell of that centre, and the hero or the goal drawn on it.
Rect CellAround(Vec2 centre) {
    return Rect::Around(centre, Vec2(1));
}

/// Seen by a camera at that place, by default where the main camera is now.
Rect OnScreen(const Rect& world, std::optional<Vec2> eye = std::nullopt) {
    const Camera& camera = *Camera::Main();
    const float scale = Screen::kSize.y / camera.fieldOfView;
    const Vec2 centre = eye.value_or(camera.GetObject().Position());
    return {(world.min - centre) * scale + Screen::kSize / 2.0f,
            (world.max - centre) * scale + Screen::kSize / 2.0f};
}

/// Where the camera comes to rest if the hero stays where he is.
Vec2 RestingEye() {
    const VirtualCamera& follower = *Game::Instance().VirtualCamera;
    return follower.RestFor(follower.follow->Position());
}

bool IsClear(const Rect& world, std::optional<Vec2> eye = std::nullopt) {
    const Rect screen = OnScreen(world, eye);
    return LevelFraming::kClearArea.Contains(screen.min) && LevelFraming::kClearArea.Contains(screen.max);
}

std::string Describe(const Rect& world, std::optional<Vec2> eye = std::nullopt) {
    const Rect screen = OnScreen(world, eye);
    return fmt::format("{},{} to {},{} on the screen", screen.min.x, screen.min.y, screen.max.x,
                       screen.max.y);
}

/// Whether it is that object or lies on it.
bool IsWithin(const GameObject* object, std::string_view name) {
    for (; object; object = object->Parent()) {
        if (object->name == name) return true;
    }
    return false;
}

/// The centres of the pickups, enemies, traps and the goal in the maze, its walls included, that lie within
/// three rows of that height. Left out are the flood, which rises from below the whole level, and the bomb
/// droppers that fly beside or above it.
std::vector<Vec2> ThingsNear(float height, const Rect& maze) {
    constexpr float kRows = 3.01f;
    std::vector<Vec2> things;
    const auto addNear = [&things, height, &maze](Vec2 centre) {
        if (std::abs(centre.y - height) <= kRows && maze.Contains(centre)) things.push_back(centre);
    };
    const auto addAll = [&addNear](const auto& components) {
        for (const auto* component : components) addNear(component->GetObject().Position());
    };
    for (const PlayerContact* contact : Scene::FindAll<PlayerContact>()) {
        if (!dynamic_cast<const FloodEnemy*>(contact))
            addNear(dynamic_cast<const Component&>(*contact).GetObject().Position());
    }
    addAll(Scene::FindAll<ShooterEnemy>());
    addAll(Scene::FindAll<ExpandingEnemy>());
    addAll(Scene::FindAll<DeadlyWallBase>());
    addAll(Scene::FindAll<TrapWallBase>());
    // The dots, and the marks of the springs, portals and the goal.
    const TilesManager& tiles = TilesManager::Instance();
    for (int y = tiles.MinCellY; y <= tiles.MaxCellY; ++y) {
        for (int x = tiles.MinCellX; x <= tiles.MaxCellX; ++x) {
            if (tiles.CurrItemsTilemap->GetTile({x, y}))
                addNear(tiles.CurrItemsTilemap->CellCenterWorld({x, y}));
        }
    }
    return things;
}

/// What the drawings of the decorations round the level cover, those of the islets about it first. The
/// level's own decorations, which are kept only where they are seen whole, count by the ink of their
/// pictures.
std::vector<Rect> Decorations(std::size_t& islets) {
    const ThemeSO& theme = TilesManager::theme();
    std::vector<Rect> islet;
    std::vector<Rect> others;
    for (const GameObject* child : Game::Instance().currLevelRootGO->Children()) {
        const bool isIslet = child->name == theme.BackgroundPrefab.Name();
        if (!child->ActiveSelf() || (!isIslet && child->name != theme.UpDecoPrefab.Name() &&
                                     child->name != theme.LeftDecoPrefab.Name()))
            continue;
        std::optional<Rect> drawn;
        if (!isIslet) {
            drawn = BackgroundPlacer::InkBounds(*child);
        } else {
            for (const Renderer* renderer : child->FindAllInChildren<Renderer>()) {
                const Rect bounds = renderer->WorldBounds();
                drawn =
                    drawn ? Rect{glm::min(drawn->min, bounds.min), glm::max(drawn->max, bounds.max)} : bounds;
            }
        }
        if (drawn) (isIslet ? islet : others).push_back(*drawn);
    }
    islets = islet.size();
    islet.insert(islet.end(), others.begin(), others.end());
    return islet;
}

/// A window, in pixels.
struct WindowSize {
    int width;
    int height;

    /// How far across it shows the world, in screen units from the picture's left edge, as x and y: beyond
    /// the picture, its bars show the backdrop.
    Vec2 Across() const {
        const Letterbox frame = FitLetterbox({width, height}, Screen::kSize);
        if (frame.bars.empty() || frame.picture.min.x == 0) return {0, Screen::kSize.x};
        const float unitsPerPixel =
            Screen::kSize.x / static_cast<float>(frame.picture.max.x - frame.picture.min.x);
        return {-static_cast<float>(frame.picture.min.x) * unitsPerPixel,
                static_cast<float>(width - frame.picture.min.x) * unitsPerPixel};
    }
};

/// Windows of the shapes that players use, the last one taller than the picture: its bars lie above and below
/// it, and the HUD's boards go on over all of them.
constexpr WindowSize kWindows[] = {{1280, 720}, {1920, 1080}, {2560, 1080}, {1024, 768}, {720, 1440}};

using FramingTest = LevelTest;

TEST_F(FramingTest, NothingOfTheHudOrTheBannerCoversTheClearArea) {
    StartGame({{"privacy_system", false}, {"tutorial", false}, {"ads_enabled", true}});
    TheGame().AddPowerups();  // a whole row of buttons
    ASSERT_TRUE(RunUntil([] { return Scene::Find("TestBanner") && Player().IsAlive(); }));
    RunSeconds(2);

    const Canvas* hud = UISystem::Instance().GameHudCanvas.Get();
    const Canvas* banner = Scene::Find("TestBanner")->TryGet<Canvas>();
    std::vector<std::string> checked;
    for (const VisibleItem& item : CanvasQuery::Visible()) {
        const GameObject* object = item.object.Get();
        // The first level's hint of the controls goes at the first move, and lies below that level's maze.
        if (!object || object->TryGet<Canvas>() || IsWithin(object, "MoveHint")) continue;
        const Canvas* canvas = object->FindInParents<Canvas>();
        if (canvas != hud && canvas != banner) continue;
        const RectTransform& rect = *RectTransform::Of(*object);
        const Rect covered{Canvas::WorldToScreen(rect.WorldPoint(Anchor::kBottomLeft)),
                           Canvas::WorldToScreen(rect.WorldPoint(Anchor::kTopRight))};
        EXPECT_FALSE(covered.Overlaps(LevelFraming::kClearArea))
            << item.name << " covers " << covered.min.x << "," << covered.min.y << " to " << covered.max.x
            << "," << covered.max.y;
        checked.push_back(item.name);
    }
    EXPECT_THAT(checked, testing::IsSupersetOf({"MenuBtn", "Stars", "Coins", "ShieldBtn", "MagnetBtn",
                                                "FreezeBtn", "CoinAddictBtn", "Strip"}));
}

class Column : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(Column, OfSixteenRowsIsShownWholeAndStillAndATallerOneScrolls) {
    const int rows = GetParam();
    std::string csv = ",,g\n";
    for (int row = 2; row < rows; ++row) csv += ",,d\n";
    Play(csv + ",,p\n");
    const Vec2 start = Camera::Main()->GetObject().Position();
    Dash(Key::Up);
    RunSeconds(1);
    EXPECT_EQ(Camera::Main()->GetObject().Position() == start, rows <= 16);
    EXPECT_TRUE(IsClear(CellAround(Player().GetPos()))) << Describe(CellAround(Player().GetPos()));
}

INSTANTIATE_TEST_SUITE_P(Rows, Column, testing::Values(16, 17));

/// A level with one decoration, and whether the camera can ever show it whole between the HUD's boards. One
/// that is kept on a wall shows the picture of that name, which the seed of the random source picks.
struct LoneDecoration {
    const char* where;
    std::string csv;
    bool showable;
    std::string_view prop = kTree;
    std::uint64_t seed = 1;

    static constexpr std::string_view kTree = "scenery/prop_0";
    /// Shorter than the tree in a picture of the same size.
    static constexpr std::string_view kFlowers = "scenery/prop_1";

    friend void PrintTo(const LoneDecoration& decoration, std::ostream* out) { *out << decoration.where; }
};

/// One column of floor, that many rows high, with a decoration in the air above its top wall.
std::string ColumnUnderADecoration(int rows) {
    std::string csv = ",,,A\n,\n,,,g\n";
    for (int row = 2; row < rows; ++row) csv += ",,,d\n";
    return csv + ",,,p\n";
}

class Decoration : public LevelTest, public testing::WithParamInterface<LoneDecoration> {};

TEST_P(Decoration, IsKeptOnlyWhereTheCameraShowsItWholeBetweenTheBoards) {
    Random::Seed(GetParam().seed);
    Play(GetParam().csv);
    const ThemeSO& theme = TilesManager::theme();
    int kept = 0;
    for (const GameObject* child : TheGame().currLevelRootGO->Children()) {
        if (child->name == theme.UpDecoPrefab.Name()) {
            std::vector<std::string> shown;
            for (const SpriteRenderer* drawing : child->FindAllInChildren<SpriteRenderer>()) {
                shown.push_back(drawing->sprite.Name());
            }
            EXPECT_THAT(shown, testing::ElementsAre(testing::EndsWith(GetParam().prop)));
        }
        const bool isDecoration =
            child->name == theme.UpDecoPrefab.Name() || child->name == theme.LeftDecoPrefab.Name();
        if (isDecoration && child->ActiveSelf()) ++kept;
    }
    EXPECT_EQ(kept, GetParam().showable ? 1 : 0);
    // Where one is kept, its level is shown whole, from one place.
    std::size_t islets = 0;
    const std::vector<Rect> decorations = Decorations(islets);
    for (std::size_t i = islets; i < decorations.size(); ++i) {
        EXPECT_TRUE(IsClear(decorations[i])) << "the decoration is at " << Describe(decorations[i]);
    }
}

// Above a column of twelve rows there is room for it below the HUD's top board. Above thirteen its top would
// lie a little under the board, and it sinks that far behind the rim of the wall that it stands on. Above
// fourteen or sixteen rows, or a taller column scrolled to its top, it would be partly under the board, still
// in the camera's view. Beside a level as wide as the view, it reaches out of the view's side. The flowers
// are shorter than the tree and have room above fourteen rows, though the square of their picture has not.
INSTANTIATE_TEST_SUITE_P(
    Lone, Decoration,
    testing::Values(LoneDecoration{"AboveALevelThatLeavesRoom", ColumnUnderADecoration(12), true},
                    LoneDecoration{"AboveALevelThatLeavesAlmostRoom", ColumnUnderADecoration(13), true},
                    LoneDecoration{"AboveALevelThatLeavesTooLittleRoom", ColumnUnderADecoration(14), false},
                    LoneDecoration{"AboveALevelShownWhole", ColumnUnderADecoration(16), false},
                    LoneDecoration{"AboveATallLevel", ColumnUnderADecoration(20), false},
                    LoneDecoration{"BesideALevelAsWideAsTheView", "A,,d\n,,g,d,d,d,d,d,d,d,d,d,d\n,,p\n",
                                   false},
                    LoneDecoration{"FlowersAboveALevelThatLeavesTooLittleRoomForATree",
                                   ColumnUnderADecoration(14), true, LoneDecoration::kFlowers, 2}),
    [](const testing::TestParamInfo<LoneDecoration>& info) { return std::string(info.param.where); });

class ShippedLevel : public LevelTest, public testing::WithParamInterface<int> {};

// The clear area is in screen units, which scale with the picture: what holds here holds at every portrait
// size of the window, 360 x 640 and 540 x 960 among them.
TEST_P(ShippedLevel, ShowsAMazeThatFitsWholeAndStillAndKeepsTheHeroAndWhatIsNearHimClearInATallerOne) {
    const int number = GetParam();
    StartWithoutWindows();
    RunFrames(5);
    Replayer replayer;
    replayer.Enter(number);
    RunFrames(1);

    const TilesManager& tiles = TilesManager::Instance();
    // The floor and the walls round it.
    const Rect maze{Vec2(tiles.MinCellX - 1, tiles.MinCellY - 1),
                    Vec2(tiles.MaxCellX + 2, tiles.MaxCellY + 2)};
    const Camera& camera = *Camera::Main();
    const float clearCells = LevelFraming::kClearArea.Size().y / Screen::kSize.y * camera.fieldOfView;
    const bool fits = maze.Size().y <= clearCells;
    if (fits) EXPECT_TRUE(IsClear(maze)) << Describe(maze);

    // The islets round the level keep clear of the HUD as far as the camera lets them: all the time in a
    // level that is shown whole, and once it has scrolled there in a taller one. They are wholly in view and
    // grow into no other decoration. The level's own decorations lie wholly between the HUD's boards at one
    // of the camera's places.
    const Rect rims{Vec2(tiles.MinCellX - 1.25f, tiles.MinCellY - 1.25f),
                    Vec2(tiles.MaxCellX + 2.25f, tiles.MaxCellY + 2.25f)};
    const float cellsPerUnit = camera.fieldOfView / Screen::kSize.y;
    const float eye = camera.GetObject().Position().y;
    const float clearLow =
        fits ? eye + (LevelFraming::kClearArea.min.y - Screen::kSize.y / 2) * cellsPerUnit : rims.min.y;
    const float clearHigh =
        fits ? eye + (LevelFraming::kClearArea.max.y - Screen::kSize.y / 2) * cellsPerUnit : rims.max.y;
    // Across, the camera's view goes that far beyond where it may stand; up and down, beyond the clear area
    // by the HUD's boards and the banner.
    const float halfWidth = Screen::kAspect * camera.fieldOfView / 2;
    const Rect& across = TheGame().VirtualCamera->confines;
    const Rect reach{{across.min.x - halfWidth, clearLow - LevelFraming::kClearArea.min.y * cellsPerUnit},
                     {across.max.x + halfWidth,
                      clearHigh + (Screen::kSize.y - LevelFraming::kClearArea.max.y) * cellsPerUnit}};
    const Rect clearReach{{reach.min.x, clearLow - 1e-3f}, {reach.max.x, clearHigh + 1e-3f}};
    std::size_t islets = 0;
    const std::vector<Rect> decorations = Decorations(islets);
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        const Rect& drawn = decorations[i];
        if (i >= islets) {
            EXPECT_TRUE(reach.Contains(drawn.min) && reach.Contains(drawn.max))
                << "a decoration lies at " << drawn.min.x << "," << drawn.min.y << " to " << drawn.max.x
                << "," << drawn.max.y << ", beyond the camera's reach";
            EXPECT_TRUE(clearReach.Contains(drawn.min) && clearReach.Contains(drawn.max))
                << "a decoration lies at " << drawn.min.x << "," << drawn.min.y << " to " << drawn.max.x
                << "," << drawn.max.y << ", under a board of the HUD wherever the camera goes";
            continue;
        }
        const float shown = std::min(drawn.max.y, clearHigh) - std::max(drawn.min.y, clearLow);
        EXPECT_GE(shown + 1e-3f, drawn.Size().y)
            << "an islet lies at " << drawn.min.y << " to " << drawn.max.y << ", the HUD at " << clearLow
            << " and " << clearHigh;
        for (std::size_t j = 0; j < decorations.size(); ++j) {
            EXPECT_TRUE(j == i || !drawn.Overlaps(decorations[j]))
                << "an islet at " << drawn.min.x << "," << drawn.min.y << " overlaps a decoration at "
                << decorations[j].min.x << "," << decorations[j].min.y;
        }
    }

    // The islets that only the bars of a wide window show, beside the picture wherever the camera goes,
    // stay clear of the HUD's boards all the time, in a taller level too.
    const auto expectIsletsBesideClear = [&](std::size_t dash) {
        std::size_t count = 0;
        const std::vector<Rect> drawn = Decorations(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (drawn[i].max.x >= across.min.x - halfWidth && drawn[i].min.x <= across.max.x + halfWidth)
                continue;
            const Rect screen = OnScreen(drawn[i]);
            EXPECT_TRUE(screen.min.y >= LevelFraming::kClearArea.min.y - 0.01f &&
                        screen.max.y <= LevelFraming::kClearArea.max.y + 0.01f)
                << "after " << dash << " dashes an islet beside the picture is at " << Describe(drawn[i]);
        }
    };

    // At every frame, in a window of each shape, an islet that stands mostly in the bars beside the picture
    // keeps clear of the HUD's boards, which go on across the bars: there is no level beside it to scroll
    // under them with. The level's own decorations sway, but not under a board. The first fault of each is
    // told.
    bool faulted[std::size(kWindows)] = {};
    bool swayedUnder = false;
    const auto expectEachFrame = [&](std::size_t dash) {
        std::size_t count = 0;
        const std::vector<Rect> drawn = Decorations(count);
        for (std::size_t i = count; i < drawn.size() && !swayedUnder; ++i) {
            swayedUnder = !clearReach.Contains(drawn[i].min) || !clearReach.Contains(drawn[i].max);
            EXPECT_FALSE(swayedUnder)
                << "after " << dash << " dashes a decoration lies at " << drawn[i].min.x << ","
                << drawn[i].min.y << " to " << drawn[i].max.x << "," << drawn[i].max.y
                << ", under a board of the HUD wherever the camera goes";
        }
        for (std::size_t w = 0; w < std::size(kWindows); ++w) {
            const Vec2 shown = kWindows[w].Across();
            for (std::size_t i = 0; i < count && !faulted[w]; ++i) {
                const Rect screen = OnScreen(drawn[i]);
                const float middle = screen.Centre().x;
                const bool inBars =
                    (middle < 0 && shown.x < 0 && screen.max.x > shown.x) ||
                    (middle > Screen::kSize.x && shown.y > Screen::kSize.x && screen.min.x < shown.y);
                faulted[w] = inBars && (screen.min.y < LevelFraming::kClearArea.min.y - 0.01f ||
                                        screen.max.y > LevelFraming::kClearArea.max.y + 0.01f);
                EXPECT_FALSE(faulted[w])
                    << "in a window of " << kWindows[w].width << " x " << kWindows[w].height << ", after "
                    << dash << " dashes an islet in the bars is at " << Describe(drawn[i]);
            }
        }
    };

    const Vec2 still = camera.GetObject().Position();
    const Vec2 goal = TheGame().goalGO->Position();
    const Solution solution = LoadSolutions().at(number);
    for (std::size_t dash = 0; dash < solution.size(); ++dash) {
        // The next key comes when the dash before has ended, at a player's pace.
        while (replayer.Frame() < solution[dash].frame) {
            ASSERT_TRUE(replayer.RunTo(replayer.Frame() + 1)) << "play ended after " << dash << " dashes";
            if (fits) ASSERT_EQ(camera.GetObject().Position(), still) << "after " << dash << " dashes";
            expectEachFrame(dash);
        }
        expectIsletsBesideClear(dash);
        // The camera may still be gliding after the dash, but never lets the hero run under the HUD.
        const Rect hero = CellAround(Player().GetPos());
        EXPECT_TRUE(IsClear(hero)) << "the hero after " << dash << " dashes is at " << Describe(hero);
        const Vec2 rest = RestingEye();
        EXPECT_TRUE(IsClear(hero, rest))
            << "the hero after " << dash << " dashes rests at " << Describe(hero, rest);
        for (const Vec2& thing : ThingsNear(hero.Centre().y, maze)) {
            EXPECT_TRUE(IsClear(CellAround(thing), rest))
                << "after " << dash << " dashes, what stands at " << thing.x << "," << thing.y << " rests at "
                << Describe(CellAround(thing), rest);
        }
        if (!fits) {
            // The rims reach past both edges of the clear area: no sky shows in it while rows are hidden.
            const Rect shown = OnScreen(rims, rest);
            EXPECT_TRUE(shown.min.y <= LevelFraming::kClearArea.min.y + 0.01f &&
                        shown.max.y >= LevelFraming::kClearArea.max.y - 0.01f)
                << "after " << dash << " dashes the rims rest at " << shown.min.y << " and " << shown.max.y;
        }
        // Whenever it fits beside the hero and the rows of the maze round him, with a cell of air between
        // them and the HUD.
        const float low = std::min(goal.y - 0.5f, std::max(hero.Centre().y - 3.5f, maze.min.y));
        const float high = std::max(goal.y + 0.5f, std::min(hero.Centre().y + 3.5f, maze.max.y));
        if (high - low + 1 <= clearCells) {
            EXPECT_TRUE(IsClear(CellAround(goal), rest))
                << "the goal after " << dash << " dashes rests at " << Describe(CellAround(goal), rest);
        }
        Replayer::Press(solution[dash].dir);
    }
    // On to the goal, while the camera glides there.
    for (int frame = 0; frame < 90 && replayer.RunTo(replayer.Frame() + 1); ++frame) {
        expectEachFrame(solution.size());
    }
}

int ShippedLevels() {
    return static_cast<int>(
        ParseLevelsCsv(Files::Read("assets/levels/levels_main.csv").value_or("")).regular.size());
}

INSTANTIATE_TEST_SUITE_P(Level, ShippedLevel, testing::Range(1, ShippedLevels() + 1),
                         testing::PrintToStringParamName());

}  // namespace
