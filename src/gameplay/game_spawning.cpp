/*
 * Fills a level with its objects from the cell lists in `LevelTilesData`. What it spawns hangs
 * under the level's root, and so disappears with it when the level closes. `LoadLevel` calls the
 * steps in two groups: enemies, portals, blockers and platforms before the walls are built, then
 * overlays, springs, decorations and pickups. Fixed spikes, springs and pickups are also entered
 * in `cellToItemMap` under their cell.
 */
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "gameplay/enemies/bomb_drop_enemy.h"
#include "gameplay/enemies/chaser_enemy.h"
#include "gameplay/enemies/flood_enemy.h"
#include "gameplay/enemies/flying_enemy.h"
#include "gameplay/enemies/snake_enemy.h"
#include "gameplay/game.h"
#include "gameplay/items/bouncy_spring.h"
#include "gameplay/items/moving_platform.h"
#include "gameplay/items/portal.h"
#include "gameplay/levels/level_tiles_data.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/themes/theme_so.h"
#include "gameplay/traps/deadly_wall_base.h"

namespace {

constexpr int kDecorationSortingOrder = 5;

Vec2 CentreOf(Cell cell) {
    return TilesManager::Instance().CurrItemsTilemap->CellCenterWorld(cell);
}

/// A new object of the level in play, in the middle of the cell.
GameObject& Spawn(const ObjectTemplate& prefab, Cell cell, float rotation = 0) {
    // Both the level's root and the current items map must be set before the first call.
    return prefab.Instantiate({&*Game::Instance().currLevelRootGO, CentreOf(cell), rotation});
}

/// The degrees by which a drawing that faces up is turned to face `dir`.
float TurnToward(Cell dir) {
    // Angles run counterclockwise from up, and any direction other than these three gives 0.
    if (dir == Direction::kLeft) return 90;
    if (dir == Direction::kDown) return 180;
    return dir == Direction::kRight ? 270 : 0;
}

void SpawnFlyers(const std::vector<Cell>& cells, bool horizontal) {
    for (const Cell& cell : cells) {
        Spawn(Game::theme().FlyingEnemy, cell).Get<FlyingEnemy>().Horizontal = horizontal;
    }
}

void SpawnBombDroppers(const EnemyBomberData& row) {
    // Centres the row on the trigger; the division comes first and drops the remainder. With the
    // trigger at x = 10 and a spread of 4, three droppers start at 6 and stand at 6, 10 and 14.
    // Four would start at 2, and the half spread added below moves them to 4, 8, 12 and 16.
    int x = row.Trigger.x - row.Amount / 2 * row.Spread;
    if (row.Amount % 2 == 0) x += row.Spread / 2;
    // Drawn once for the row, so the droppers shift together and keep their spacing.
    x += Random::Range(-1, 2);
    for (int i = 0; i < row.Amount; ++i) {
        GameObject& dropper = Spawn(Game::theme().BombDropEnemy, {x + i * row.Spread, row.Trigger.y});
        // The whole row shares one trigger position, whatever the cell of the single dropper.
        dropper.Get<BombDropEnemy>().SetTriggerPosition(CentreOf(row.Trigger));
    }
}

}  // namespace

void Game::SpawnEnemies(const LevelTilesData& tiles) {
    SpawnFlyers(tiles.HorizontalFlyingEnemies, true);
    SpawnFlyers(tiles.VerticalFlyingEnemies, false);
    for (const auto& [cell, dir] : tiles.ShooterEnemies) Spawn(theme().ShooterEnemy, cell, TurnToward(dir));
    for (const Cell& cell : tiles.ExpandingEnemies) {
        Spawn(theme().ExpandingEnemy, cell);
        // Done before `AddWallsBasedOnFloor` runs, unlike the shooters' cells, which `LoadLevel`
        // turns into walls after it.
        TilesManager::Instance().SetTileAsInvisibleWall(*tiles.Walls, cell);
    }
    // Without a flood in the data, `flood` stays null from the reset, which is why its users test
    // it first.
    if (tiles.FloodEnemyPos) flood = Spawn(theme().FloodEnemy, *tiles.FloodEnemyPos).Get<FloodEnemy>();
    for (const auto& [key, data] : tiles.ChaserEnemies) {
        // An entry without a position has nowhere to stand and is skipped; the snakes below follow
        // the same rule.
        if (!data.Position) continue;
        Spawn(theme().ChaserEnemy, *data.Position)
            .Get<ChaserEnemy>()
            .SetTriggerPosition(CentreOf(data.Trigger));
    }
    for (const auto& [key, data] : tiles.SnakeEnemies) {
        if (!data.Position) continue;
        SnakeEnemy& snake = Spawn(SnakeEnemyPrefab, *data.Position).Get<SnakeEnemy>();
        snake.SetTriggerPosition(CentreOf(data.Trigger));
        snake.dir = data.Dir;
        snake.SkipWalls = data.N;
    }
    for (const EnemyBomberData& row : tiles.BombDropEnemies) SpawnBombDroppers(row);
}

void Game::SpawnPortals(const LevelTilesData& tiles) {
    for (const auto& [key, cells] : tiles.Portals) {
        // A single cell has no partner and gets no portal; cells after the second under one key
        // are ignored.
        if (cells.size() < 2) continue;
        // Entered in both directions, so that `PlayerEnteredPortal` finds the way from either end.
        PortalMap[cells[0]] = cells[1];
        PortalMap[cells[1]] = cells[0];
        Portal& first = Spawn(theme().Portal, cells[0]).Get<Portal>();
        Portal& second = Spawn(theme().Portal, cells[1]).Get<Portal>();
        first.Other = second;
        second.Other = first;
    }
}

void Game::SpawnTempBlockers(const LevelTilesData& tiles) {
    for (const Cell& cell : tiles.TempBlockers) {
        allTempBlockers.push_back({.Cell = cell, .Visual = Spawn(theme().TempBlocker, cell)});
        // Blockers start out open.
        SetTempBlockerAsOpen(allTempBlockers.back());
    }
}

void Game::CreateMovingPlatforms(const std::vector<std::vector<Cell>>& groups, bool horizontal) {
    for (const std::vector<Cell>& group : groups) {
        MovingPlatform* leader = nullptr;
        for (const Cell& cell : group) {
            MovingPlatform& platform = Spawn(theme().MovingPlatform, cell).Get<MovingPlatform>();
            if (leader) {
                platform.LinkToParent(*leader);
            } else {
                // The first platform of a group leads and is its own parent; the others link
                // straight to it, not to their neighbours. In a group of three, the second and the
                // third both follow the first.
                platform.Parent = leader = &platform;
            }
            platform.cell = cell;
            platform.Horizontal = horizontal;
        }
    }
}

void Game::SpawnWallOverlays(const LevelTilesData& tiles) {
    if (const ObjectTemplate& overlay = theme().deadlyWallBase) {
        for (const Cell& cell : tiles.FixedSpikes) {
            GameObject& wall = Spawn(overlay, cell);
            wall.Get<DeadlyWallBase>().Init();
            // Only the fixed spikes are entered by cell; the springy ones below are spawned and
            // set up without an entry.
            cellToItemMap[cell] = wall;
        }
    }
    if (const ObjectTemplate& overlay = theme().TrapOverlayPrefab) {
        for (const Cell& cell : tiles.SpringySpikes) Spawn(overlay, cell).Get<DeadlyWallBase>().Init();
    }
}

void Game::SpawnSprings(const LevelTilesData& tiles) {
    for (const Cell& cell : tiles.AutoSprings) {
        for (const Cell& vertical : {Direction::kUp, Direction::kDown}) {
            for (const Cell& horizontal : {Direction::kLeft, Direction::kRight}) {
                // A corner gets a spring only where both its neighbours are filled. With tiles
                // just below and to the right of the cell, that is the one with `top` false and
                // `right` true.
                if (!tiles.IsNotEmpty(cell + vertical) || !tiles.IsNotEmpty(cell + horizontal)) continue;
                AddBouncySpring(cell, vertical == Direction::kUp, horizontal == Direction::kRight);
            }
        }
    }
    // Here the data names the corner itself: (1, -1) means right and not top.
    for (const auto& [cell, corner] : tiles.DirSprings) AddBouncySpring(cell, corner.y == 1, corner.x == 1);
}

void Game::AddBouncySpring(Cell cell, bool top, bool right) {
    const TilesManager& tiles = TilesManager::Instance();
    // A spring exists twice, as a tile in the items map and as an object, and both must be given
    // the same corner.
    tiles.SetTileAsSpring(*tiles.CurrItemsTilemap, cell, top, right);
    GameObject& spring = Spawn(theme().BouncySpring, cell);
    spring.Get<BouncySpring>().SetData(top, right);
    cellToItemMap[cell] = spring;
}

void Game::SpawnPickups(const LevelTilesData& tiles) {
    const auto spawnAll = [this](const ObjectTemplate& prefab, const std::vector<Cell>& cells) {
        // The map holds one object per cell, so a later list replaces the entry of an earlier one.
        for (const Cell& cell : cells) cellToItemMap[cell] = Spawn(prefab, cell);
    };
    spawnAll(theme().Star, tiles.Stars);
    spawnAll(theme().Coin, tiles.Coins);
    // A theme may do without blockers or dots, and their cells then stay without an object.
    if (theme().BreakableBlockerPrefab) spawnAll(theme().BreakableBlockerPrefab, tiles.BreakableBlockers);
    if (theme().DotPrefab) spawnAll(theme().DotPrefab, tiles.Dots);
    goalGO = Spawn(theme().Goal, tiles.GoalCell);
}

void Game::AddDecorationArtifacts(Cell cell) {
    // This one template decides for the whole set: without it, side decorations are left out too.
    if (!theme().UpDecoPrefab) return;
    const Tilemap& walls = *TilesManager::Instance().CurrWallsTilemap;
    // At most one decoration per cell: a wall on the right wins over one on the left, and that
    // over one below.
    if (walls.GetTile(cell + Direction::kRight)) {
        PlaceDecorationPrefab(cell, theme().LeftDecoPrefab, Direction::kLeft);
    } else if (walls.GetTile(cell + Direction::kLeft)) {
        // The left-facing drawing is reused for a wall on the left by mirroring it.
        PlaceDecorationPrefab(cell, theme().LeftDecoPrefab, Direction::kRight, true);
    } else if (walls.GetTile(cell + Direction::kDown)) {
        PlaceDecorationPrefab(cell, theme().UpDecoPrefab, Direction::kUp);
    }
}

void Game::PlaceDecorationPrefab(Cell cell, const ObjectTemplate& prefab, Cell dir, bool mirrorX,
                                 bool mirrorY) {
    if (!prefab) return;
    // `dir` points away from the wall, so subtracting half of it moves the decoration towards the
    // wall. For a wall on the right, `dir` is left and the decoration sits half a unit right of
    // the centre.
    GameObject& decoration = prefab.Instantiate({&*currLevelRootGO, CentreOf(cell) - Vec2(dir) / 2.0f, 0.0f});
    if (mirrorX) decoration.localScale.x = -1;
    if (mirrorY) decoration.localScale.y = -1;
}

void Game::PlaceDecorationSprite(Cell cell, const Sprite& sprite, Cell dir, bool mirrorX, bool mirrorY) {
    if (!sprite) return;
    // Wraps the bare sprite in a temporary template, so that placing and mirroring stay in
    // `PlaceDecorationPrefab`. The sprite is held by reference, and the template must not outlive
    // this call.
    const ObjectTemplate artifact("Artifact", [&sprite](GameObject& object) {
        object.Add<SpriteRenderer>(sprite, kDecorationSortingOrder);
    });
    PlaceDecorationPrefab(cell, artifact, dir, mirrorX, mirrorY);
}
