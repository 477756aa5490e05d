#include "gameplay/items/moving_platform.h"

#include <algorithm>
#include <cmath>

#include "engine/async/scheduler.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"

namespace {

/// The leader enters each cell this many world units early. If rounding let a follower get there first and
/// meet a wall, the group would stop a whole cell back.
constexpr float kLead = 0.001f;

/// The unit step along the longer axis of `offset`.
Cell SideOf(Cell offset) {
    if (std::abs(offset.x) > std::abs(offset.y)) return offset.x < 0 ? Direction::kLeft : Direction::kRight;
    return offset.y < 0 ? Direction::kDown : Direction::kUp;
}

}  // namespace

void MovingPlatform::Awake() {
    Unit::Awake();
    TrackPositionAsWallTile = true;
    TrackedTile = TilesManager::Instance().MovingPlatformTile;
    blockedByPlayer = true;
}

void MovingPlatform::LinkToParent(MovingPlatform& parent) {
    Parent = parent;
    parent.Children.emplace_back(*this);
    offsetFromParent_ = GetPos() - parent.GetPos();
    unitID = parent.unitID;
}

void MovingPlatform::Start() {
    if (!IsParent()) return;
    cellProgressThreshhold = -kLead;
    allElements_ = Children;
    allElements_.emplace_back(*this);
    // The whole group must know its cells before the first look ahead.
    for (const auto& element : allElements_) element->UnitInit();
    TrytStartMove(Horizontal ? Direction::kRight : Direction::kUp).Forget();
}

bool MovingPlatform::CanMove(Cell dir) {
    return std::ranges::all_of(allElements_,
                               [dir](const auto& element) { return element->UnitCanMove(dir); }) &&
           (!paired_ || PlayerController::instance().UnitCanMove(dir));
}

Task<> MovingPlatform::TrytStartMove(Cell dir) {
    const int movesSoFar = moveOrder();
    while (!CanMove(dir)) {
        dir = -dir;
        if (CanMove(dir)) break;
        co_await Delay(WaitDuration);
        if (destoryed() || moveOrder() != movesSoFar) co_return;
    }
    UnitDoMove(dir);
}

void MovingPlatform::FixedUpdate() {
    if (!IsParent() || !isMoving() || StopIfBlocked()) return;
    Unit::FixedUpdate();
    if (!isMoving() || StopIfBlocked()) return;

    TrackPlayerPosition();
    for (const auto& child : Children) {
        if (isMoving()) child->TryMoveTo(GetPos() + child->offsetFromParent_, currMoveDir());
    }
}

bool MovingPlatform::StopIfBlocked() {
    if (CanMove(currMoveDir())) return false;
    UnitStopMovement();
    return true;
}

void MovingPlatform::OnUnitMoveEnded(UnitMoveEndArgs /*args*/) {
    if (!IsParent()) return Parent->UnitStopMovement();
    SyncChildPositions();
    TrackPlayerPosition();
    ReverseAfterPause().Forget();
}

Task<> MovingPlatform::ReverseAfterPause() {
    const int movesSoFar = moveOrder();
    co_await Delay(WaitDuration);
    if (!destoryed() && moveOrder() == movesSoFar) TrytStartMove(-lastMoveDir()).Forget();
}

void MovingPlatform::SyncChildPositions() {
    for (const auto& child : Children) child->SetPos(GetPos() + child->offsetFromParent_, true);
}

bool MovingPlatform::OnUnitUnitCollision(Unit& otherUnit) {
    if (!otherUnit.isPlayer()) return true;
    // A player who is pushed along needs a few steps to leave the cell ahead, and must not be caught again.
    if (PlayerController::instance().IsLeaving(*Parent)) return false;
    return HandlePlayerCollision();
}

bool MovingPlatform::HandlePlayerCollision() {
    const PlayerController& player = PlayerController::instance();
    if (!player.IsAlive()) return true;
    if (paired_) return false;
    if (!player.isMoving()) return true;

    // By cells: the positions run up to a whole cell ahead of them, and could name another side.
    PlatformDir = -SideOf(player.currCell() - currCell());
    Parent->TryPairWithPlayer(*this);
    return false;
}

bool MovingPlatform::TryPairWithPlayer(const MovingPlatform& element) {
    if (!PlayerController::instance().TryEnterPairedMode(*this)) return false;
    paired_ = true;
    PlatformDir = element.PlatformDir;
    // The player stands in its own cell beside the element. The next step draws it level, and so visits
    // whatever lies between.
    playerOffset_ = element.offsetFromParent_ - Vec2(PlatformDir);
    return true;
}

void MovingPlatform::TrackPlayerPosition() {
    if (paired_) PlayerController::instance().SetPairedPosition(GetPos() + playerOffset_, lastMoveDir());
}

void MovingPlatform::PlayerMoveEnded() {
    if (PlayerController::instance().unitID == unitID && isMoving()) UnitStopMovement();
}

void MovingPlatform::UnPair() {
    Parent->paired_ = false;
}
