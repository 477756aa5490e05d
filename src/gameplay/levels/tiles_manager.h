#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/tile.h"
#include "foundation/bootstrap/singleton.h"

class Tilemap;
struct CellBounds;
struct LevelTilesData;
struct ThemeSO;

/// Owns the tile maps of the level in play, writes every kind of tile and tells the kinds apart.
class TilesManager : public Singleton<TilesManager> {
public:
    // Set in the scene; the theme has the other tiles.
    /// The chance that a dot cell holds a coin and, if not and where `dots_mode` allows, a big dot.
    float DotToCoinProbability = 0.05f;
    float CandyProbability = 0.2f;
    TilePtr CoinTile;
    TilePtr StarTile;
    TilePtr InvisibleWallTile;
    TilePtr GoalTile;
    TilePtr ExpandingEnemyTile;
    TilePtr PortalTile;
    /// The markers by which a platform and the player hold their cell of the walls map.
    TilePtr MovingPlatformTile;
    TilePtr InvisiblePlayerTile;
    /// Marks the outside of the maze while its walls are built.
    TilePtr ExternalTempTile;
    TilePtr SpringTileTopRight;
    TilePtr SpringTileTopLeft;
    TilePtr SpringTileBottomRight;
    TilePtr SpringTileBottomLeft;
    /// A dot on its way to the magnet.
    ObjectTemplate MagneticItemPrefab;
    Ref<GameObject> GeneratedLevelsRoot;

    // The level in play; the maps are empty references while there is none.
    Ref<Tilemap> CurrWallsTilemap;
    Ref<Tilemap> CurrSubWallsTilemap;
    Ref<Tilemap> CurrItemsTilemap;
    Ref<Tilemap> CurrFloorTilemap;
    /// The bounds of the floor, both ends included; inverted when there is no floor.
    int MinCellX = 0;
    int MinCellY = 0;
    int MaxCellX = 0;
    int MaxCellY = 0;
    /// Where the player's last move began.
    Cell lastVisitedItemsCell{0, 0};
    Cell lastVisitedWallsCell{0, 0};

    static const ThemeSO& theme();

    // A tile's kind is a marker in its name. No tile is of no kind.
    static bool IsWall(const Tile* tile) { return HasMarker(tile, "_wall_"); }
    static bool IsWallInternal(const Tile* tile) { return HasMarker(tile, "_wall_internal_"); }
    static bool IsFloor(const Tile* tile) { return HasMarker(tile, "_floor_"); }
    static bool IsDot(const Tile* tile) { return HasMarker(tile, "_dot_"); }
    static bool IsBigDot(const Tile* tile) { return HasMarker(tile, "_candy_"); }
    static bool IsCoin(const Tile* tile) { return HasMarker(tile, "_coin_"); }
    static bool IsStar(const Tile* tile) { return HasMarker(tile, "_star_"); }
    static bool IsBubble(const Tile* tile) { return HasMarker(tile, "_bubble_"); }
    static bool IsGoal(const Tile* tile) { return HasMarker(tile, "_goal_"); }
    static bool IsSpring(const Tile* tile) { return HasMarker(tile, "_spring_"); }
    static bool IsBlockerOneDir(const Tile* tile) { return HasMarker(tile, "_blocker1d_"); }
    static bool IsTempBlockerOpen(const Tile* tile) { return HasMarker(tile, "_tempblocker_open_"); }
    static bool IsTempBlockerWall(const Tile* tile) { return HasMarker(tile, "_tempblocker_wall_"); }
    static bool IsPortal(const Tile* tile) { return HasMarker(tile, "_portal_"); }
    static bool IsDeath(const Tile* tile) { return HasMarker(tile, "_death_"); }
    static bool IsExternalTempTile(const Tile* tile) { return HasMarker(tile, "_externaltemp_"); }
    static bool IsNearTrigger(const Tile* tile) { return HasMarker(tile, "_near_"); }
    static bool IsExpanding(const Tile* tile) { return HasMarker(tile, "_expanding_"); }
    static bool IsMovingPlatform(const Tile* tile) { return HasMarker(tile, "_moving_platform_"); }
    static bool IsPlayer(const Tile* tile) { return HasMarker(tile, "_player_"); }
    static bool IsCollectible(const Tile* tile) { return IsDot(tile) || IsCoin(tile) || IsStar(tile); }
    static bool IsWallLike(const Tile* tile) { return tile && !IsFloor(tile); }

    // Each writer replaces what the cell held.
    void SetTileAsFloor(Tilemap& tilemap, Cell cell) const;
    /// Draws lots between a coin, a big dot, a dot and nothing, and counts the pickup.
    void SetTileAsDot(Tilemap& tilemap, Cell cell, LevelTilesData& tiles) const;
    void SetTileAsCoin(Tilemap& tilemap, Cell cell) const;
    void SetTileAsBigDot(Tilemap& tilemap, Cell cell) const;
    void SetTileAsStar(Tilemap& tilemap, Cell cell) const;
    void SetTileAsGoal(Tilemap& tilemap, Cell cell) const;
    void SetTileAsBubble(Tilemap& tilemap, Cell cell) const;
    void SetTileAsSpring(Tilemap& tilemap, Cell cell, bool isTop, bool isRight) const;
    void SetTileAsWall(Tilemap& tilemap, Cell cell, bool internal) const;
    void SetTileAsDeadlyWallsEnemy(Tilemap& tilemap, Cell cell) const;
    void SetTileAsTrapWallEnemy(Tilemap& tilemap, Cell cell) const;
    void SetTileAsInvisibleWall(Tilemap& tilemap, Cell cell) const;
    void SetTileAsBlockerOneDir(Tilemap& tilemap, Cell cell) const;
    void SetTileAsBlockerOneDirWall(Tilemap& tilemap, Cell cell) const;
    void SetTileAsPortal(Tilemap& tilemap, Cell cell) const;
    void SetTileAsTempBlockedOpen(Tilemap& tilemap, Cell cell) const;
    void SetTileAsTempBlockedWall(Tilemap& tilemap, Cell cell) const;
    void SetTileAsExternalTemp(Tilemap& tilemap, Cell cell) const;
    void SetTileAsExpandingEnemy(Tilemap& tilemap, Cell cell) const;
    void SetTileAsMovingPlatform(Tilemap& tilemap, Cell cell) const;
    void SetTileAsInvisiblePlayer(Tilemap& tilemap, Cell cell) const;
    void Remove(Tilemap& tilemap, Cell cell) const;
    /// Writes the theme's under-wall tile, if it has one, into the level being built.
    void AddWallUnder(Cell cell) const;
    void MoveWall(Cell from, Cell to) const;

    /// Both reach the cell of `target` that lies where `cellSource` of `source` does.
    static const Tile* GetTileUsing(const Tilemap& target, const Tilemap& source, Cell cellSource);
    static void SetTileUsing(Tilemap& target, const Tilemap& source, Cell cellSource, const TilePtr& tile);

    /// A root with four empty maps, of which the floor map becomes current at once.
    std::shared_ptr<LevelTilesData> GenerateNewEmptyLevel();
    static Tilemap& AddTilemap(GameObject& parent, int sortingOrder, std::string name);
    /// Abandons a wall construction that is under way and forgets the traps in action.
    void EndLevel();
    /// A wall draws an edge toward the floor, and toward nothing else.
    bool IsNotSelfForWallRuleTile(const Tile* otherTile, Cell otherCell) const;

    /// Surrounds the floor marks with walls and moves them to the floor map, over several frames if need be.
    Task<> AddWallsBasedOnFloor(Ref<Tilemap> tilemap);
    using CellAction = std::function<void(Cell, const Tile*)>;
    /// Both visit every cell within the bounds that the map has at the start, row by row from the bottom.
    static void IterateTilemap(const Tilemap& tilemap, const CellAction& action);
    Task<> IterateTilemapAsync(Ref<Tilemap> tilemap, CellAction action, int yieldEveryN = 10);

    /// Sets off the trap walls beside the player's cell.
    void HandleWallNearTriggers(Cell cell);
    /// Both reach two cells in every direction.
    void TurnSurroundingDotsToCoins(Cell rootCell) const;
    void AttractNearbyDots(Cell rootCell) const;
    void SyncPlayerVisitPos(bool visitCurrCell = false);

    // Hooks with nothing to do: coins are drawn by lot with the dots, and a unit tracks its own cell.
    void AssignLevelCoins(Tilemap& /*tilemap*/) {}
    void PlayerVisitCells(Cell /*moveDir*/) {}
    void UpdatePlayerCellInWallsTilemap() {}

private:
    static bool HasMarker(const Tile* tile, std::string_view marker);
    void SetWallTile(Tilemap& tilemap, Cell cell, const TilePtr& tile, bool withWallUnder) const;

    Task<> MarkExternalTiles(Ref<Tilemap> tilemap);
    Task<> MarkExternalTilesHelper(Ref<Tilemap> tilemap, Cell seed);
    Task<> SurroundFloor(Ref<Tilemap> tilemap);
    Task<> ClearExternalTiles(Ref<Tilemap> tilemap);
    Task<> FillInternalWalls(Ref<Tilemap> tilemap, CellBounds bounds);
    void FillInternalWallsHelper(Tilemap& tilemap, Cell innerWall, const CellBounds& bounds) const;
    Task<> MoveFloorTilesToFloorTilemap();
    void AddWallTile(Tilemap& tilemap, Cell cell) const;
    void AddWallUnderEverywhere() const;

    void CheckNearTrigger(Cell source, Cell cell);
    void StartNearTriggerAction(Cell source, Cell cell);
    void AttractDot(Cell cell) const;

    Lifetime level_;
    /// The traps in action, each as the cell attacked and the trap's own.
    std::vector<std::pair<Cell, Cell>> allTriggerDeathSprings_;
};
