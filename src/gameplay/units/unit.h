#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tilemap/tile.h"

class Tilemap;

struct UnitMoveStartArgs {
    /// Whether the first cell ahead is free.
    bool CanMove = false;
};

struct UnitMoveEndArgs {
    bool WasMoving = false;
    /// Whether the move ended in another cell than it began in.
    bool HasMoved = false;
};

/// Where a move is expected to end.
struct UnitEndPosition {
    Cell cell;
    Vec2 centre;
};

/// Something that travels over the grid in straight lines at a constant speed, visiting each cell.
class Unit : public Component {
public:
    static constexpr int kMaxCells = 999;

    /// Which tracking unit occupies which cell; emptied for each level.
    static inline std::unordered_map<Cell, Ref<Unit>> cellToUnitDict;

    /// Units with equal ids do not block each other.
    int unitID = 0;
    /// World units per second.
    float MoveSpeed = 1;
    /// The extreme cells found by `UpdateLimits`.
    std::optional<int> MaxX, MaxY, MinX, MinY;
    /// Marks its cell in the walls map with `TrackedTile`, so that others meet it like a wall.
    bool TrackPositionAsWallTile = false;
    TilePtr TrackedTile;
    /// How far past a cell's centre the unit must be for the cell to count as entered, in world units.
    float cellProgressThreshhold = 0;
    /// When clear, the unit passes through the player's cell.
    bool blockedByPlayer = false;

    Cell currCell() const { return currCell_; }
    /// Where the current or the last move started.
    Cell startCell() const { return startCell_; }
    /// Where the last stop happened.
    Cell endCell() const { return endCell_; }
    /// Zero at rest.
    Cell currMoveDir() const { return currMoveDir_; }
    /// Kept after the stop.
    Cell lastMoveDir() const { return lastMoveDir_; }
    /// The number of moves started; compare it before and after a call or a wait.
    int moveOrder() const { return moveOrder_; }
    /// The number of stops.
    int stopOrder() const { return stopOrder_; }
    bool isMoving() const { return currMoveDir_ != Direction::kNone; }
    bool isPlayer() const;
    /// The direction of the move in progress, or of the last one.
    Vec2 currMoveDirVector3() const { return isMoving() ? currMoveDir_ : lastMoveDir_; }
    /// The degrees that turn world up into that direction.
    float currMoveQuaternion() const;
    int cellsMoved() const;
    /// True from the moment the unit or its level is told to go, when the maps may be the next level's.
    bool destoryed() const;

    /// Puts the unit at rest where it stands.
    void UnitInit();
    /// Starts a move; false when the first cell is blocked, which has stopped the unit again by then.
    bool UnitDoMove(Cell dir, bool startFromCellCenter = true);
    void UnitStopMovement(bool endInCellCenter = true, bool callMoveEnded = true,
                          std::optional<Cell> stopEndCell = {});
    bool UnitCanMove(Cell dir);
    /// One motion step towards a world position, visiting the cells on the way; a zero `dir` jumps there.
    void TryMoveTo(Vec2 to, Cell dir);

    Vec2 GetPos() const;
    /// `withCell` also makes the cell there the current one of a tracking unit.
    void SetPos(Vec2 pos, bool withCell);
    Cell UnitGetCellOfCurrentPosition() const;
    void SetCurrentCell(Cell cell, bool force = false);
    /// Takes a tracking unit's marker out of the walls map.
    void ClearCurrentCell();

    /// Whether that walls tile blocks this unit; a meeting with another unit asks `OnUnitUnitCollision`.
    bool ShouldStopOnTile(Cell cell, const Tile* tile);
    /// Whether the walls map has a wall or a unit's marker at `posCell + checkRel`.
    static bool IsWallAt(Cell posCell, Cell checkRel);
    /// Takes a neighbouring wall as the one last run into: below, above, left or right, in that order.
    void DeduceLastMoveDir();

    /// Predicts the end of a move that passes `skipWalls` runs of wall cells.
    static UnitEndPosition UnitGetEndPosition(Vec2 startPos, Cell dir, bool isPlayer, int skipWalls = 0,
                                              int maxCells = kMaxCells);
    /// Predicts the ends of a move along `dir` and against it.
    void UpdateLimits(Cell dir, bool isPlayer);

    void Awake() override;
    void FixedUpdate() override;

protected:
    /// Once for each cell entered, after `VisitCurrCellItems`.
    virtual void VisitCurrCellWalls(Cell /*cell*/, const Tile* /*tile*/) {}
    virtual void VisitCurrCellItems(Cell /*cell*/, const Tile* /*tile*/) {}
    /// For the cell ahead, in every step while the unit crosses the one before it.
    virtual void VisitNextCellWalls(Cell cell, const Tile* tile);
    virtual void VisitNextCellItems(Cell cell, const Tile* tile);
    /// Whether the meeting stops this unit.
    virtual bool OnUnitUnitCollision(Unit& /*otherUnit*/) { return true; }
    virtual void OnUnitMoveStarted(UnitMoveStartArgs& /*args*/) {}
    virtual void OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {}

    /// The maps of the level in play.
    static Tilemap& WallsMap();
    static Tilemap& ItemsMap();

private:
    /// False when a visit stopped the unit or started another move.
    bool VisitCells(Vec2 to, Cell dir);
    /// The last cell that counts as entered at `pos`; throws when `pos` is off the move's line.
    Cell GetCellBasedOnPositionAndDirectionAndProgress(Cell prevCell, Vec2 pos, Cell dir) const;

    static inline int NextUnitID = 0;

    Cell currCell_{0, 0};
    Cell startCell_{0, 0};
    Cell endCell_{0, 0};
    Cell currMoveDir_{0, 0};
    Cell lastMoveDir_{0, 0};
    int moveOrder_ = 0;
    int stopOrder_ = 0;
};
