/*
 * Creates the tile maps of a level and writes the tiles into them, taking some from the current
 * theme and others from the manager's own fields. Most setters just put one tile into the map they
 * are given. Dots also draw lots and update the level's lists and the game's count, while themed
 * walls go through `SetWallTile`, which hooks up rule tiles and may add a tile to the sub-walls
 * map of the level in `LevelGenerator`.
 */
#include "gameplay/levels/tiles_manager.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tilemap/rule_tile.h"
#include "engine/tilemap/tilemap.h"
#include "foundation/edition/v.h"
#include "gameplay/game.h"
#include "gameplay/levels/level_generator.h"
#include "gameplay/themes/game_visuals.h"
#include "gameplay/themes/theme_so.h"

namespace {

constexpr int kFloorOrder = 10;
constexpr int kItemsOrder = 20;
// One step below the walls and above the items.
constexpr int kSubWallsOrder = 29;
constexpr int kWallsOrder = 30;

// Matches part of the setting, so a mode such as "candy_dots" has both "candy" and "dots".
bool DotsModeHas(std::string_view word) {
    return V::Conf().dots_mode.find(word) != std::string::npos;
}

}  // namespace

const ThemeSO& TilesManager::theme() {
    return GameVisuals::Instance().Theme();
}

// A null tile, as in an empty cell, has no marker.
bool TilesManager::HasMarker(const Tile* tile, std::string_view marker) {
    return tile && tile->name.find(marker) != std::string::npos;
}

std::shared_ptr<LevelTilesData> TilesManager::GenerateNewEmptyLevel() {
    auto tiles = std::make_shared<LevelTilesData>();
    GameObject& root = GeneratedLevelsRoot->AddChild("GENERATED_LEVEL");
    tiles->root = root;
    tiles->Floor = AddTilemap(root, kFloorOrder, "Floor Tilemap");
    tiles->Items = AddTilemap(root, kItemsOrder, "Items Tilemap");
    tiles->SubWalls = AddTilemap(root, kSubWallsOrder, "Sub-Walls Tilemap");
    tiles->Walls = AddTilemap(root, kWallsOrder, "Walls Tilemap");
    tiles->Floor->GetObject().SetActive(V::Conf().show_floor);
    // Only the floor map becomes current here; the current walls and items maps are left alone. A
    // caller that gives up the new level has to restore the old floor map, as `BuildLevel` does.
    CurrFloorTilemap = tiles->Floor;
    return tiles;
}

Tilemap& TilesManager::AddTilemap(GameObject& parent, int sortingOrder, std::string name) {
    Tilemap& tilemap = parent.AddChild(std::move(name)).Add<Tilemap>();
    tilemap.sortingOrder = sortingOrder;
    return tilemap;
}

void TilesManager::EndLevel() {
    level_.Renew();
    allTriggerDeathSprings_.clear();
}

// Each draw is made only if the branches before it failed. With a coin probability of 0.1, a candy
// probability of 0.2, both words in the mode and a big dot in the theme, about 10% become coins,
// 18% big dots and 72% dots. Coins do not depend on the mode.
void TilesManager::SetTileAsDot(Tilemap& tilemap, Cell cell, LevelTilesData& tiles) const {
    if (Random::Value() <= DotToCoinProbability) {
        SetTileAsCoin(tilemap, cell);
        tiles.Coins.push_back(cell);
    } else if (DotsModeHas("candy") && theme().BigDot && Random::Value() <= CandyProbability) {
        // A big dot is counted below but is entered in neither `Dots` nor `Coins`.
        SetTileAsBigDot(tilemap, cell);
    } else if (DotsModeHas("dots")) {
        tilemap.SetTile(cell, theme().Dot);
        tiles.Dots.push_back(cell);
    } else {
        // Nothing was placed, so the cell must not count towards the level's dots.
        return;
    }
    ++Game::Instance().maxDotsInLevel;
}

void TilesManager::SetTileAsSpring(Tilemap& tilemap, Cell cell, bool isTop, bool isRight) const {
    // The side is chosen first and the height second: top and not right gives `SpringTileTopLeft`.
    const TilePtr& top = isRight ? SpringTileTopRight : SpringTileTopLeft;
    const TilePtr& bottom = isRight ? SpringTileBottomRight : SpringTileBottomLeft;
    tilemap.SetTile(cell, isTop ? top : bottom);
}

void TilesManager::SetTileAsWall(Tilemap& tilemap, Cell cell, bool internal) const {
    const ThemeSO& look = theme();
    // A theme without an inner wall tile falls back to its ordinary wall.
    SetWallTile(tilemap, cell, internal && look.WallInner ? look.WallInner : look.Wall, true);
}

void TilesManager::SetTileAsDeadlyWallsEnemy(Tilemap& tilemap, Cell cell) const {
    SetWallTile(tilemap, cell, theme().DeadlyWall, theme().WallUnderForDeadly);
}

void TilesManager::SetTileAsTrapWallEnemy(Tilemap& tilemap, Cell cell) const {
    SetWallTile(tilemap, cell, theme().TrapyWall, theme().WallUnderForTrap);
}

void TilesManager::SetWallTile(Tilemap& tilemap, Cell cell, const TilePtr& tile, bool withWallUnder) const {
    if (auto* ruleTile = dynamic_cast<RuleTile*>(tile.get())) {
        // The hook sits on the tile object, not on the cell, so it serves every cell that shares
        // the tile. It captures nothing and looks the manager up when called.
        ruleTile->isNotSelf = [](const Tile* other, Cell otherCell) {
            return Instance().IsNotSelfForWallRuleTile(other, otherCell);
        };
    }
    tilemap.SetTile(cell, tile);
    if (withWallUnder) AddWallUnder(cell);
}

bool TilesManager::IsNotSelfForWallRuleTile(const Tile* /*otherTile*/, Cell otherCell) const {
    // A neighbour is foreign only where the current floor map holds floor. Without such a map, or
    // while it is still empty, every neighbour counts as the same wall.
    return CurrFloorTilemap && IsFloor(CurrFloorTilemap->GetTile(otherCell));
}

void TilesManager::AddWallUnder(Cell cell) const {
    // The tile goes to the level in `currTiles`, whichever map the wall itself was written to.
    // Without a level, a sub-walls map or a theme tile nothing happens.
    const LevelTilesData* building = LevelGenerator::Instance().currTiles.get();
    const TilePtr& wallUnder = theme().WallUnder;
    if (building && building->SubWalls && wallUnder) building->SubWalls->SetTile(cell, wallUnder);
}

// The two cells must differ, since clearing `from` comes last and would otherwise delete the wall.
// The sub-walls map is not changed.
void TilesManager::MoveWall(Cell from, Cell to) const {
    CurrWallsTilemap->SetTile(to, CurrWallsTilemap->GetTilePtr(from));
    Remove(*CurrWallsTilemap, from);
}

const Tile* TilesManager::GetTileUsing(const Tilemap& target, const Tilemap& source, Cell cellSource) {
    // Cell coordinates may differ between maps, so the cell is matched by the world position of
    // its centre, which lies well away from the cell's edges.
    return target.GetTile(target.WorldToCell(source.CellCenterWorld(cellSource)));
}

void TilesManager::SetTileUsing(Tilemap& target, const Tilemap& source, Cell cellSource,
                                const TilePtr& tile) {
    target.SetTile(target.WorldToCell(source.CellCenterWorld(cellSource)), tile);
}

void TilesManager::SetTileAsFloor(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().Floor);
}

void TilesManager::SetTileAsCoin(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, CoinTile);
}

void TilesManager::SetTileAsBigDot(Tilemap& tilemap, Cell cell) const {
    // The theme may have no big dot, and a null tile would empty the cell; `SetTileAsDot` checks
    // for that first.
    tilemap.SetTile(cell, theme().BigDot);
}

void TilesManager::SetTileAsStar(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, StarTile);
}

void TilesManager::SetTileAsGoal(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, GoalTile);
}

void TilesManager::SetTileAsBubble(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().Bubble);
}

void TilesManager::SetTileAsInvisibleWall(Tilemap& tilemap, Cell cell) const {
    // Written directly, not through `SetWallTile`, so it gets neither the rule-tile hook nor a
    // tile underneath.
    tilemap.SetTile(cell, InvisibleWallTile);
}

void TilesManager::SetTileAsBlockerOneDir(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().Blocker1Directional);
}

void TilesManager::SetTileAsBlockerOneDirWall(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().Blocker1DirectionalWallTile);
}

void TilesManager::SetTileAsPortal(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, PortalTile);
}

void TilesManager::SetTileAsTempBlockedOpen(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().TempBlockerOpenTile);
}

void TilesManager::SetTileAsTempBlockedWall(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, theme().TempBlockerWallTile);
}

void TilesManager::SetTileAsExternalTemp(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, ExternalTempTile);
}

void TilesManager::SetTileAsExpandingEnemy(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, ExpandingEnemyTile);
}

void TilesManager::SetTileAsMovingPlatform(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, MovingPlatformTile);
}

void TilesManager::SetTileAsInvisiblePlayer(Tilemap& tilemap, Cell cell) const {
    tilemap.SetTile(cell, InvisiblePlayerTile);
}

void TilesManager::Remove(Tilemap& tilemap, Cell cell) const {
    // A null tile empties the cell in this map only; a tile under a wall stays in the sub-walls
    // map.
    tilemap.SetTile(cell, nullptr);
}
