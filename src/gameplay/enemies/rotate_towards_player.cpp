/*
 * Aims an object at the player on each cell entered and on each update while the player moves. A
 * direction becomes a target angle, which may be refused because of a wall, and is then applied at
 * once or by shares.
 */
#include "gameplay/enemies/rotate_towards_player.h"

#include <cmath>

#include "engine/tilemap/tilemap.h"
#include "gameplay/levels/tiles_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/units/facing.h"

void RotateTowardsPlayer::Start() {
    thisCell_ = TilesManager::Instance().CurrWallsTilemap->WorldToCell(GetObject().Position());
    if (NeverFaceWalls) {
        // Leaves the last direction that is not refused as the target, a fallback for when the way
        // to the player faces a wall.
        for (const Cell& dir : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight}) {
            RotateToDir(dir);
        }
    }
    Rotate();
    PlayerController::instance().OnEnterCell.Subscribe(*this, [this](Cell, Cell) { Rotate(); });
}

void RotateTowardsPlayer::Update() {
    if (PlayerController::instance().isMoving()) Rotate();
    if (LerpT > 0) ApproachTarget();
}

void RotateTowardsPlayer::Rotate() {
    RotateToDir(PlayerController::instance().GetPos() - GetObject().Position());
}

void RotateTowardsPlayer::RotateToDir(Vec2 dir) {
    float degrees = glm::mod(DegreesFromUp(dir), 360.0f) + offset;
    // 100 degrees gives 90. In the default rounding mode a tie goes to the even quarter, so 45
    // gives 0 and 135 gives 180.
    if (RoundTo90) degrees = std::nearbyint(degrees / 90) * 90;
    if (NeverFaceWalls && Unit::IsWallAt(thisCell_, GridDirectionOf(degrees))) return;
    targetRot_ = degrees;
    ApproachTarget();
}

void RotateTowardsPlayer::ApproachTarget() {
    const float present = GetObject().Rotation();
    // With `LerpT` at 0.25, a remaining turn of 80 degrees shrinks to 60, then to 45.
    GetObject().SetRotation(LerpT > 0 ? present + DeltaAngle(present, targetRot_) * Clamp01(LerpT)
                                      : targetRot_);
}
