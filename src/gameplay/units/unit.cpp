/*
 * Moves a unit over the grid and keeps its current cell, its marker in the walls map and
 * `cellToUnitDict` in step. `UnitInit` places the unit, `UnitDoMove` sets a direction, and
 * `FixedUpdate` then advances the position through `TryMoveTo`. `VisitCells` calls the hooks for
 * the cells on the way, and a hook may stop the unit or start another move in the middle of a
 * step. The counters `moveOrder_` and `stopOrder_` reveal this, so that the rest of the step is
 * dropped.
 */
#include "gameplay/units/unit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/tilemap/tilemap.h"
#include "foundation/diagnostics/debug_x.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"

namespace {

constexpr int kMaxVisitsPerStep = 102;

/// Whether `cell` is not beyond `toCell` along `dir`; the other axis is not compared.
bool CellLessOrEqual(Cell cell, Cell dir, Cell toCell) {
    // Multiplying by `dir` makes travel count upwards in both senses. Moving left, cell 3 against
    // cell 5 gives (3 - 5) * -1 = 2, so it is beyond.
    const Cell beyond = (cell - toCell) * dir;
    return beyond.x + beyond.y <= 0;
}

/// Negative before the cell's centre and positive past it, in world units.
float GetProgressInCellRelativeToMoveDir(Vec2 pos, Cell cell, Cell dir, const Tilemap& tilemap) {
    if (dir.x != 0 && dir.y != 0) throw std::invalid_argument("unexpected dir");
    return glm::dot(pos - tilemap.CellCenterWorld(cell), Vec2(dir));
}

// A plain wall has no entry, which is how `ShouldStopOnTile` tells it from a unit's marker.
Unit* UnitAt(Cell cell) {
    const auto entry = Unit::cellToUnitDict.find(cell);
    return entry == Unit::cellToUnitDict.end() ? nullptr : entry->second.Get();
}

}  // namespace

Tilemap& Unit::WallsMap() {
    return *TilesManager::Instance().CurrWallsTilemap;
}

Tilemap& Unit::ItemsMap() {
    return *TilesManager::Instance().CurrItemsTilemap;
}

bool Unit::isPlayer() const {
    return this == PlayerController::TryInstance();
}

float Unit::currMoveQuaternion() const {
    return DegreesFromUp(currMoveDirVector3());
}

int Unit::cellsMoved() const {
    // Moves follow one axis, so the length is a cell count: from (2, 0) to (7, 0) it is 5.
    return static_cast<int>(std::lround(glm::length(Vec2(currCell_ - startCell_))));
}

bool Unit::destoryed() const {
    return GetObject().IsDoomed();
}

void Unit::Awake() {
    unitID = NextUnitID++;
}

void Unit::FixedUpdate() {
    if (isMoving()) TryMoveTo(GetPos() + MoveSpeed * Time::Delta() * Vec2(currMoveDir_), currMoveDir_);
}

void Unit::UnitInit() {
    // A unit that is placed anew within its level would leave its marker behind.
    if (UnitAt(currCell_) == this) ClearCurrentCell();
    lastMoveDir_ = currMoveDir_ = Direction::kNone;
    startCell_ = currCell_ = UnitGetCellOfCurrentPosition();
    // Forced, because `currCell_` already equals this cell and the call would otherwise return
    // before placing the marker.
    SetCurrentCell(currCell_, true);
}

bool Unit::UnitDoMove(Cell dir, bool startFromCellCenter) {
    currMoveDir_ = lastMoveDir_ = dir;
    startCell_ = currCell_;
    ++moveOrder_;
    if (startFromCellCenter) SetPos(WallsMap().CellCenterWorld(currCell_), false);

    // The hook gets these by reference, so it can change what this method returns.
    UnitMoveStartArgs args{.CanMove = UnitCanMove(dir)};
    OnUnitMoveStarted(args);
    // A step of no length still visits the cell ahead, so a wall there stops the unit at once. If
    // the hook has stopped the unit, the direction is zero and nothing is visited.
    TryMoveTo(GetPos(), currMoveDir_);
    return args.CanMove;
}

// A call at rest still counts as a stop and, if asked, reports `WasMoving` as false.
// `lastMoveDir_` is left alone.
void Unit::UnitStopMovement(bool endInCellCenter, bool callMoveEnded, std::optional<Cell> stopEndCell) {
    ++stopOrder_;
    endCell_ = stopEndCell.value_or(currCell_);
    if (endInCellCenter) SetPos(WallsMap().CellCenterWorld(endCell_), true);

    // Read before the direction is cleared, since `isMoving` depends on it.
    const bool wasMoving = isMoving();
    currMoveDir_ = Direction::kNone;
    if (callMoveEnded) OnUnitMoveEnded({.WasMoving = wasMoving, .HasMoved = endCell_ != startCell_});
}

bool Unit::UnitCanMove(Cell dir) {
    return !ShouldStopOnTile(currCell_ + dir, WallsMap().GetTile(currCell_ + dir));
}

void Unit::TryMoveTo(Vec2 to, Cell dir) {
    if (dir == Direction::kNone) {
        SetPos(to, true);
    } else if (VisitCells(to, dir)) {
        // Skipped after an interrupted step, because the stop or the new move may already have
        // placed the unit elsewhere.
        SetPos(to, false);
    }
}

bool Unit::VisitCells(Vec2 to, Cell dir) {
    if (dir == Direction::kNone) throw std::invalid_argument("VisitCells is not allowed with dir == zero");
    // Comparing counters also catches a stop followed by a new move, which `isMoving` would not
    // show.
    const auto interrupted = [this, moves = moveOrder_, stops = stopOrder_] {
        return moveOrder_ != moves || stopOrder_ != stops;
    };
    const Cell target = GetCellBasedOnPositionAndDirectionAndProgress(currCell_, to, dir);

    Cell cell = currCell_ + dir;
    // The cell after the last entered one is looked at but not entered. From cell 3 with target 5,
    // cells 4 and 5 are entered and 6 only gets the next-cell visits.
    for (int visit = 0; visit < kMaxVisitsPerStep; ++visit, cell += dir) {
        VisitNextCellWalls(cell, WallsMap().GetTile(cell));
        VisitNextCellItems(cell, ItemsMap().GetTile(cell));
        if (interrupted()) return false;
        if (!CellLessOrEqual(cell, dir, target)) return true;

        // Comes before the visits, so that a stop inside them ends in this cell by default.
        SetCurrentCell(cell);
        VisitCurrCellItems(cell, ItemsMap().GetTile(cell));
        VisitCurrCellWalls(cell, WallsMap().GetTile(cell));
        if (interrupted()) return false;
    }
    throw std::logic_error("inifinite loop in VisitCells");
}

Cell Unit::GetCellBasedOnPositionAndDirectionAndProgress(Cell prevCell, Vec2 pos, Cell dir) const {
    const Cell cell = WallsMap().WorldToCell(pos);
    // Without this, a unit that has not yet reached the centre of its own cell would be put one
    // cell back.
    if (cell == prevCell) return prevCell;
    if ((dir.y == 0 && cell.y != prevCell.y) || (dir.x == 0 && cell.x != prevCell.x)) {
        throw std::logic_error("motion axis are misaligned");
    }
    if (!CellLessOrEqual(prevCell, dir, cell)) {
        throw std::logic_error("position of cells is misaligned with motion direction");
    }
    const float progress = GetProgressInCellRelativeToMoveDir(pos, cell, dir, WallsMap());
    // With a threshold of 0, a unit 0.3 units short of the centre of cell 5, coming from cell 4,
    // still counts as in 4.
    return progress < cellProgressThreshhold ? cell - dir : cell;
}

void Unit::VisitNextCellWalls(Cell cell, const Tile* tile) {
    // The cell ahead is not entered yet, so the default stop centres the unit in the cell before
    // the obstacle.
    if (ShouldStopOnTile(cell, tile)) UnitStopMovement();
}

void Unit::VisitNextCellItems(Cell /*cell*/, const Tile* tile) {
    if (!isPlayer() && TilesManager::IsBubble(tile)) UnitStopMovement();
}

Vec2 Unit::GetPos() const {
    return GetObject().Position();
}

void Unit::SetPos(Vec2 pos, bool withCell) {
    GetObject().SetPosition(pos);
    // Does not update the current cell of a unit that leaves no marker.
    if (withCell && TrackPositionAsWallTile) SetCurrentCell(WallsMap().WorldToCell(pos));
}

Cell Unit::UnitGetCellOfCurrentPosition() const {
    return WallsMap().WorldToCell(GetPos());
}

void Unit::SetCurrentCell(Cell cell, bool force) {
    if (cell == currCell_ && !force) return;
    // Must run before `currCell_` changes, because it clears the marker of the old cell.
    ClearCurrentCell();
    currCell_ = cell;
    if (!TrackPositionAsWallTile) return;

    const Tile* replaced = WallsMap().GetTile(cell);
    if (TilesManager::IsWall(replaced)) DebugX::Log("SetCurrentCell will delete a wall!");
    if (TilesManager::IsPlayer(replaced) && !PlayerController::instance().isPaired()) {
        DebugX::Log("SetCurrentCell will delete a non paied player!");
    }
    // The entry and the tile belong together: a tile without an entry would be taken for a plain
    // wall.
    cellToUnitDict[cell] = this;
    WallsMap().SetTile(cell, TrackedTile);
}

void Unit::ClearCurrentCell() {
    if (!TrackPositionAsWallTile) return;
    if (const Unit* holder = UnitAt(currCell_); holder && holder != this) {
        // The cells of one platform, and its rider, take each other's places at every step.
        if (holder->unitID == unitID) return;
        DebugX::Log("refusing to delete SetCurrentCell as it already has an existing tile: " +
                    holder->GetObject().name);
        return;
    }
    WallsMap().SetTile(currCell_, nullptr);
    cellToUnitDict.erase(currCell_);
}

// The checks go from plain walls to partners with the same id, then the player, and only what
// remains reaches `OnUnitUnitCollision`. That hook can also run for a mere query through
// `UnitCanMove`, so one meeting may call it several times.
bool Unit::ShouldStopOnTile(Cell cell, const Tile* tile) {
    if (!tile) return false;
    Unit* other = UnitAt(cell);
    if (!other) return true;
    if (other->unitID == unitID) return false;
    if (other->isPlayer() && !blockedByPlayer) return false;
    return OnUnitUnitCollision(*other);
}

bool Unit::IsWallAt(Cell posCell, Cell checkRel) {
    return WallsMap().GetTile(posCell + checkRel) != nullptr;
}

// Without a neighbouring wall, the last direction stays as it was.
void Unit::DeduceLastMoveDir() {
    for (const Cell& side : {Direction::kDown, Direction::kUp, Direction::kLeft, Direction::kRight}) {
        if (!IsWallAt(currCell_, side)) continue;
        lastMoveDir_ = side;
        return;
    }
}

UnitEndPosition Unit::UnitGetEndPosition(Vec2 startPos, Cell dir, bool isPlayer, int skipWalls,
                                         int maxCells) {
    const Cell start = WallsMap().WorldToCell(startPos);
    Cell last = start;
    bool prevFree = !WallsMap().GetTile(start);
    int wallsPassed = 0;
    for (int cells = 1;; ++cells) {
        const bool blocked = IsWallAt(last, dir);
        const bool isNewWall = blocked && prevFree;
        // Adjoining wall cells count as one run. With `skipWalls` 1, a start at 0 and walls at 2,
        // 3 and 6, the run 2-3 is passed and the loop breaks at 5.
        if (isNewWall && wallsPassed++ >= skipWalls) break;
        prevFree = !blocked;

        if (!isPlayer && TilesManager::IsBubble(ItemsMap().GetTile(last + dir))) break;
        const Tile* item = ItemsMap().GetTile(last);
        // The start cell is exempt, so that a move can leave the spring or portal it begins on.
        if (last != start && ((isPlayer && TilesManager::IsSpring(item)) || TilesManager::IsPortal(item))) {
            break;
        }
        last += dir;
        if (cells >= maxCells) break;
    }
    if (skipWalls > 0) last += dir;
    return {last, WallsMap().CellCenterWorld(last)};
}

void Unit::UpdateLimits(Cell dir, bool isPlayer) {
    const Cell ahead = UnitGetEndPosition(GetPos(), dir, isPlayer).cell;
    const Cell behind = UnitGetEndPosition(GetPos(), -dir, isPlayer).cell;
    // Moving left, the end ahead has the smaller x, hence the min and max. The axis across the
    // move gets the same value for both limits.
    MaxX = std::max(ahead.x, behind.x);
    MinX = std::min(ahead.x, behind.x);
    MaxY = std::max(ahead.y, behind.y);
    MinY = std::min(ahead.y, behind.y);
}
