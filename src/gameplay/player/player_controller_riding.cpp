// The player's side of a ride on a moving platform.

#include <utility>

#include "gameplay/items/moving_platform.h"
#include "gameplay/player/player_controller.h"

bool PlayerController::TryEnterPairedMode(MovingPlatform& platform) {
    if (IsLeaving(platform) && currMoveDir() == platform.currMoveDir()) return false;
    UnitStopMovement();
    // A buffered turn has taken the player away again, as a swipe during the ride would.
    if (isMoving() || !isAlive_) {
        pairingBlockedWith_ = platform;
        return false;
    }
    pairedPlatform_ = platform;
    SetTrailVisible(false);
    unitID = platform.unitID;
    return true;
}

void PlayerController::ExitPairedMode() {
    SetTrailVisible(true);
    if (const auto platform = std::exchange(pairedPlatform_, nullptr)) {
        pairingBlockedWith_ = platform;
        platform->UnPair();
    }
    unitID = origUnitID_;
}

bool PlayerController::IsLeaving(const MovingPlatform& platform) const {
    return isMoving() && pairingBlockedWith_.Get() == &platform;
}

void PlayerController::SetPairedPosition(Vec2 pos, Cell moveDir) {
    if (isPaired()) TryMoveTo(pos, moveDir);
}

void PlayerController::PlayerHitMovingPlatform() {
    if (!isPaired()) UnitStopMovement();
}
