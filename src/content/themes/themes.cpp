/*
 * Builds the theme objects that the game picks from, each out of one ThemeLook. MakeTheme finds
 * the look by name and passes it to the Set functions, each of which fills its own group of fields
 * with tiles and templates. FillThemeLibrary does this once per theme and then lists the results
 * for rotation. CurrentLook goes the other way, from the theme in force back to its look, by the
 * name stored in background_val.
 */
#include "content/themes/themes.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/actors/enemies.h"
#include "content/actors/hero.h"
#include "content/actors/items.h"
#include "content/actors/traps.h"
#include "content/themes/board_items.h"
#include "content/themes/decorations.h"
#include "content/themes/effects.h"
#include "content/themes/theme_look.h"
#include "content/themes/wall_tile.h"

#include "gameplay/themes/tiles_tester.h"

namespace {

// Without a sprite the tile is only a named mark on the map, as for the dot and the bubble, whose
// looks come from templates set beside them.
TilePtr MakeTile(std::string name, const Sprite& sprite = {}) {
    return std::make_shared<Tile>(std::move(name), sprite);
}

// The names leave the theme's out: "candy" between underscores would be a marker.
void SetTerrain(ThemeSO& theme, const ThemeLook& look) {
    theme.Floor = MakeTile("tile_floor_plain", look.Sprite("terrain/floor"));
    // The four kinds differ in name only. A WallTile counts any other WallTile as wall, so
    // neighbours of different kinds join without a border between them.
    theme.Wall = std::make_shared<WallTile>("tile_wall_outer", look);
    theme.WallInner = std::make_shared<WallTile>("tile_wall_internal_plain", look);
    theme.DeadlyWall = std::make_shared<WallTile>("tile_wall_death_plain", look);
    theme.TrapyWall = std::make_shared<WallTile>("tile_wall_near_plain", look);
    theme.WallUnder = MakeTile("tile_under_plain", look.Sprite("terrain/body"));
    theme.WallUnderForDeadly = true;
    theme.WallUnderForTrap = true;
}

void SetItems(ThemeSO& theme, const ThemeLook& look) {
    theme.Dot = MakeTile("item_dot_tile");
    theme.DotPrefab = MakeDot(look);
    // The big dot is the one tile here whose name has "candy" between underscores, and so carries
    // that marker on purpose.
    theme.BigDot = MakeTile("item_candy_tile", look.Sprite("items/big_dot"));
    theme.Star = MakeStar(look);
    theme.Coin = MakeCoin(look);
    theme.Goal = MakeGoal(look);
    theme.BouncySpring = MakeBouncySpring(look);
    theme.Bubble = MakeTile("item_bubble_tile");
    theme.BreakableBlockerPrefab = MakeBubble(look);
    theme.TempBlocker = MakeTempBlocker(look);
    theme.TempBlockerOpenTile = MakeTile("item_tempblocker_open_tile", look.Sprite("items/timed_frame"));
    theme.TempBlockerWallTile = MakeTile("tile_tempblocker_wall_shut", look.Sprite("items/timed_shut"));
    theme.Blocker1Directional = MakeTile("item_blocker1d_tile", look.Sprite("items/gate_open"));
    theme.Blocker1DirectionalWallTile = MakeTile("tile_wall_gate", look.Sprite("items/gate_shut"));
    theme.Portal = MakePortal(look);
    theme.MovingPlatform = MakeMovingPlatform(look);
}

void SetDangers(ThemeSO& theme, const ThemeLook& look) {
    // Two themes swap in a danger of their own, chosen by the look's name: "candy" has jelly walls
    // and "monster" has snappers. A look under any other name gets spikes and spears, so renaming
    // one of these two changes its dangers without an error.
    theme.deadlyWallBase = look.name == "candy" ? MakeJellyWall(look) : MakeSpikedWall(look);
    theme.TrapMovingSpike = look.name == "monster" ? MakeSnapperTrap(look) : MakeSpearTrap(look);
    theme.TrapOverlayPrefab = MakeTrapOverlay(look);
    theme.FlyingEnemy = MakeFlyingEnemy(look);
    theme.ShooterEnemy = MakeShooterEnemy(look);
    theme.BombDropEnemy = MakeBombDropEnemy(look);
    theme.ExpandingEnemy = MakeExpandingEnemy(look);
    theme.FloodEnemy = MakeFloodEnemy(look);
    theme.ChaserEnemy = MakeChaserEnemy(look);
}

void SetScenery(ThemeSO& theme, const ThemeLook& look) {
    // This must be the look's exact name, since CurrentLook searches by it and throws if nothing
    // matches.
    theme.background_val = look.name;
    theme.BackgroundPrefab = MakeIslet(look);
    theme.LeftDecoPrefab = MakeLeftDecoration(look);
    theme.UpDecoPrefab = MakeUpDecoration(look);
}

void SetEffects(ThemeSO& theme, const ThemeLook& look) {
    theme.DotCollectEffect = Effects::DotCollect(look);
    theme.BigDotCollectEffect = Effects::BigDotCollect(look);
    theme.CoinCollectEffect = Effects::CoinCollect(look);
    theme.StarCollectedEffect = Effects::StarCollect(look);
    theme.StartMoveEffect = Effects::StartMove(look);
    theme.EndMoveEffect = Effects::EndMove(look);
    theme.GoalReachEffect = Effects::GoalReach(look);
    theme.PlayerDieEffect = Effects::PlayerDie(look);
}

ThemePtr MakeTheme(std::string_view name) {
    // Keep this a reference. The templates go on using the look after this function returns, and a
    // local copy would be gone by then.
    const ThemeLook& look = ThemeLookNamed(name);
    auto theme = std::make_shared<ThemeSO>();
    theme->Player = MakePlayerVisual(look);
    theme->PlayerTrail = MakePlayerTrail(look);
    theme->PlayEatingSound = true;
    SetTerrain(*theme, look);
    SetItems(*theme, look);
    SetDangers(*theme, look);
    SetScenery(*theme, look);
    SetEffects(*theme, look);
    return theme;
}

}  // namespace

void FillThemeLibrary(TilesTester& library) {
    library.NatureTheme = MakeTheme("nature");
    library.CandyTheme = MakeTheme("candy");
    library.Morra1Theme = MakeTheme("morra1");
    library.Morra2Theme = MakeTheme("morra2");
    library.Morra3Theme = MakeTheme("morra3");
    library.Morra4Theme = MakeTheme("morra4");
    library.CloudTheme = MakeTheme("cloud");
    library.AbstractTheme = MakeTheme("abstract");
    library.Monster = MakeTheme("monster");
    // Comes last because it copies the pointers set above; earlier, it would take them before they
    // were filled. The list shares the themes rather than building them again, and has an order of
    // its own, with the Morra themes at the end.
    library.Rotating = {library.NatureTheme,   library.CandyTheme,  library.CloudTheme,
                        library.AbstractTheme, library.Monster,     library.Morra1Theme,
                        library.Morra2Theme,   library.Morra3Theme, library.Morra4Theme};
}

const ThemeLook& CurrentLook() {
    return ThemeLookNamed(TilesTester::theme().background_val);
}
